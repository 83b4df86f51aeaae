#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "rules/items/Items.h"

// The guide that leads the player through an ancient god's domain, chapter by chapter.
namespace rules::goals {

enum class GoalCondition : Int {
    /// `req_value` is a `divinePowerValue`.
    DivinePower = 50,
    /// `req_value` pieces of divine-soul equipment, of grade `req_value1` or higher.
    WearEquipment = 90,
    EnterVilla = 101,
    Floor1FirstBoss = 102,
    Floor1SecondBoss = 103,
    Floor2FirstBoss = 104,
    Floor2SecondBoss = 105,
    Floor3FirstBoss = 106,
    Floor3SecondBoss = 107,
    /// `req_value` kills of temple bosses, of level `req_value1` or higher.
    TempleBosses = 108,
};

struct ChapterGoal {
    /// The chapter's number.
    Int chapters = 0;
    Int sub_id = 0;
    GoalCondition req_type{};
    Int req_value = 1;
    Int req_value1 = 0;
    IntList award_item_types;
    IntList award_nums;
    Text des;
    Int jump_id = 0;
    /// Empty, or for a floor boss two numbers joined by a comma.
    Text active_id;
    Text des2;

    TABLE_RECORD(ChapterGoal, chapters, sub_id, req_type, req_value, req_value1, award_item_types, award_nums,
                 des, jump_id, active_id, des2);
};

/// By chapter; a goal's `sub_id` is its position.
inline constexpr table::TwoLevels<ChapterGoal> AncientChaptersData{"AncientChaptersData", "CfgTurnPost",
                                                                   &ChapterGoal::chapters};

/// The grade and star of the divine power as one number. Activating the power gives grade 1, star 1.
constexpr Int divinePowerValue(Int grade, Int star) {
    return (grade - 1) * 10 + star;
}

/// What the server reports of the player's way through the domain.
struct ChapterProgress {
    /// A `divinePowerValue`; 0 until the power is activated.
    Int divinePower = 0;
    /// The grade of each piece of divine-soul equipment worn.
    std::vector<Int> wornGrades;
    /// The level of each temple boss killed.
    std::vector<Int> templeKills;
    /// How often the act of any other condition was done.
    std::map<GoalCondition, Int> timesDone;
};

/// How far the player has come, in the unit of the goal's `req_value`.
Int progressTowards(const ChapterGoal& goal, const ChapterProgress& progress);

/// The `sub_id` of each goal that is met. A goal does not wait for those before it.
std::vector<Int> goalsMet(Group<ChapterGoal> chapter, const ChapterProgress& progress);

/// The two numbers of `active_id`. None for the empty text, and for any text of another form.
std::optional<std::array<Int, 2>> activeIds(const ChapterGoal& goal);

std::vector<items::ItemAmount> prizeOf(const ChapterGoal& goal);

}  // namespace rules::goals
