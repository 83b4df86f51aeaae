/*
 * Measures a player's progress against a chapter's goals and lists the goals that are met.
 * goalsMet asks progressTowards about each goal and compares the answer with req_value, so both
 * must be in the same unit. activeIds and prizeOf only decode fields of a goal and need no
 * progress.
 */
#include "rules/goals/Chapters.h"

#include <algorithm>

#include "rules/text/Numbers.h"

namespace rules::goals {
namespace {

Int countAtLeast(const std::vector<Int>& values, Int lowest) {
    return std::count_if(values.begin(), values.end(), [lowest](Int value) { return value >= lowest; });
}

}  // namespace

Int progressTowards(const ChapterGoal& goal, const ChapterProgress& progress) {
    switch (goal.req_type) {
        case GoalCondition::DivinePower: return progress.divinePower;
        case GoalCondition::WearEquipment: return countAtLeast(progress.wornGrades, goal.req_value1);
        case GoalCondition::TempleBosses: return countAtLeast(progress.templeKills, goal.req_value1);
        default:
            // A condition without an entry counts as 0. This branch must stay last: a case label
            // after it would jump past the initialisation of done, which C++ forbids.
            const auto done = progress.timesDone.find(goal.req_type);
            return done == progress.timesDone.end() ? 0 : done->second;
    }
}

std::vector<Int> goalsMet(Group<ChapterGoal> chapter, const ChapterProgress& progress) {
    std::vector<Int> met;
    for (const ChapterGoal& goal : chapter) {
        // Reaching the value exactly is enough: worn grades 4, 5, 6 and 7 against req_value1 5
        // count 3, which meets a req_value of 3.
        if (progressTowards(goal, progress) >= goal.req_value) met.push_back(goal.sub_id);
    }
    return met;
}

std::optional<std::array<Int, 2>> activeIds(const ChapterGoal& goal) {
    const std::string_view ids = goal.active_id;
    const std::size_t comma = ids.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<Int> first = text::parseNumber(ids.substr(0, comma));
    const std::optional<Int> second = text::parseNumber(ids.substr(comma + 1));
    if (!first || !second) return std::nullopt;
    return std::array{*first, *second};
}

std::vector<items::ItemAmount> prizeOf(const ChapterGoal& goal) {
    return items::parallelItems(goal.award_item_types, goal.award_nums);
}

}  // namespace rules::goals
