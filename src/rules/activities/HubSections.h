#pragma once

#include <array>
#include <string>

#include "rules/activities/Calendar.h"
#include "rules/activities/Money.h"
#include "rules/activities/Records.h"

// What the open-server hub offers in a server's first week.
namespace rules::activities {

enum class TargetKind : Int { UniqueSkill = 9, Mount = 11, SoulStones = 14, Wings = 48 };

struct Target {
    TargetKind req_type{};
    /// The grade or level to reach.
    Int req_value = 0;
    /// Which unique skill, from 1.
    Int req_value1 = 0;
    Int jump_id = 0;
    std::string icon;
    std::string str;

    TABLE_RECORD(Target, req_type, req_value, req_value1, jump_id, icon, str);
};

struct HeavenStage {
    /// Plain open days, which a merge does not restart.
    StageDays open_day;
    Int effectId = 0;
    ItemEntry bigAward;
    std::vector<Target> target;

    TABLE_RECORD(HeavenStage, open_day, effectId, bigAward, target);
};

/// By stage number.
using GiftsFromHeaven = Keyed<HeavenStage>;

std::optional<OpenStage> openStage(const GiftsFromHeaven& gifts, ServerAge age);

/// How far the main character has come.
struct CharacterGrowth {
    std::array<Int, 3> uniqueSkillGrades{};
    Int mountGrade = 0;
    /// Of all soul stones together.
    Int soulStoneLevels = 0;
    Int wingGrade = 0;
};

bool targetMet(const Target& target, const CharacterGrowth& growth);

/// The big award takes all of the stage's targets.
bool bigAwardEarned(const HeavenStage& stage, const CharacterGrowth& growth);

struct GiftPack {
    Int index = 0;
    /// Marks the pack that the panel features.
    bool kfbm = false;
    Int req_diamond = 0;
    Int req_vip = 0;
    Int source_type = 1084;
    /// How often a player may buy it.
    Int req_count = 3;
    Rewards award;

    TABLE_RECORD(GiftPack, index, kfbm, req_diamond, req_vip, source_type, req_count, award);
};

struct GiftPacks {
    /// In the order of the packs.
    std::vector<std::string> topIconPath;
    /// By pack number.
    Keyed<std::string> imgName;
    Keyed<GiftPack> awardConf;

    TABLE_RECORD(GiftPacks, topIconPath, imgName, awardConf);
};

/// `buyer` has diamonds.
std::optional<Refusal> packRefusal(const GiftPacks& packs, Int number, Int vipLevel, Buyer buyer);

/// A panel that only shows items.
struct ItemDisplay {
    IntList item_types;
    IntList item_nums;

    TABLE_RECORD(ItemDisplay, item_types, item_nums);
};

/// The texts of a sub-activity's panel. Their section is never in force by its own days: the sub-activity's
/// calendar opens the panel.
struct PanelTexts {
    std::string title;
    std::string des;

    TABLE_RECORD(PanelTexts, title, des);
};

}  // namespace rules::activities
