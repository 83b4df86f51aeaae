#pragma once

#include "rules/common/WorldIds.h"
#include "rules/merge_activities/MergeActivity.h"

namespace rules::merge_activities {

struct BossInstance {
    /// The treasure hunts in the stage that unlock it.
    Int req_xun_bao_times = 0;
    Int monster_type = 0;
    Int map_id = 0;
    MapCell user_enter_pos;
    Int during_secs = 0;
    /// Where the boss appears.
    MapCell monster_flush_pos;
    activities::SingleReward special_drop;
    /// The chance of the special drop, per ten thousand.
    Int drop_rate = 0;

    TABLE_RECORD(BossInstance, req_xun_bao_times, monster_type, map_id, user_enter_pos, during_secs,
                 monster_flush_pos, special_drop, drop_rate);
};

/// Boss instances that treasure hunts unlock.
struct AncientFire {
    std::optional<std::string> title;
    /// The command of the button that leads to the treasure hunt. It is passed on as it stands.
    std::string jump_link;
    std::string top_icon;
    std::string bg_path;
    std::vector<BossInstance> instances;

    TABLE_RECORD(AncientFire, title, jump_link, top_icon, bg_path, inlined(instances));
};

inline constexpr StagedTable<AncientFire> kAncientFire{"ActivityConf_900000309"};

/// Their positions, from 1.
std::vector<Int> instancesUnlocked(const AncientFire& fire, Int treasureHunts);

activities::Chance specialDropChance(const BossInstance& instance);

/// None unless the instance is running: it ends on time, even while the boss lives.
std::optional<Int> secondsLeft(const BossInstance& instance, Int secondsSinceStart);

}  // namespace rules::merge_activities
