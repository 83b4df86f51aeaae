/*
 * Derives the achievement level from points, and the prizes that are due from points or task
 * counts. The bonus comes from the highest level alone, whereas prizes are gathered over all
 * levels reached, because each is claimed separately.
 */
#include "rules/goals/Achievements.h"

#include "rules/activities/Records.h"
#include "rules/attributes/AttributeTables.h"
#include "rules/common/Ladder.h"

namespace rules::goals {

std::optional<AchievementLevel> achievementLevel(const Tables& tables, Int points) {
    return highestLevelMet(tables[AchievementData], &AchievementLevel::req_value, points);
}

std::optional<attributes::AttributeSet> achievementBonus(const Tables& tables, Int points,
                                                         Profession profession) {
    const std::optional<AchievementLevel> level = achievementLevel(tables, points);
    // Points below the first level's requirement give none, not an empty set.
    if (!level) return std::nullopt;
    return attributes::resolveAttributeSet(tables, level->attr_id, profession);
}

std::vector<Int> levelPrizesDue(const Tables& tables, Int points, const IdSet& claimed) {
    std::vector<Int> due;
    for (const AchievementLevel& level : tables[AchievementData]) {
        // Testing every level, not just the current one, keeps an unclaimed prize due after the
        // points have passed several levels at once. Levels for which `prizeOf` finds no item are
        // left out, as there is nothing to claim.
        if (level.req_value <= points && prizeOf(level) && !claimed.contains(level.level)) {
            due.push_back(level.level);
        }
    }
    return due;
}

std::vector<Int> stagesDue(Group<AchievementStage> task, Int count, const IdSet& claimed) {
    // Works with positions, which are also the stage numbers, so `claimed` must hold stage
    // numbers, not task ids.
    return activities::milestonesDue(task, &AchievementStage::req_condition, count, claimed);
}

std::optional<items::ItemAmount> prizeOf(const AchievementLevel& level) {
    return items::singleItem(level.prize_type, level.prize_num);
}

std::vector<items::ItemAmount> prizeOf(const AchievementStage& stage) {
    return items::parallelItems(stage.prize_type, stage.prize_num);
}

}  // namespace rules::goals
