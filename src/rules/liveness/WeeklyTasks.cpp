/*
 * Finds the weekly task stages due for a count and prepares a stage's description and prize.
 */
#include "rules/liveness/WeeklyTasks.h"

#include "rules/activities/Records.h"
#include "rules/text/RichText.h"

namespace rules::liveness {

std::vector<Int> stagesDue(Group<WeeklyStage> task, Int count, const IdSet& claimed) {
    return activities::milestonesDue(task, &WeeklyStage::condition, count, claimed);
}

std::string descriptionOf(const WeeklyStage& stage) {
    // The text is filled from the same condition that stagesDue compares, so the shown threshold
    // cannot drift from the real one.
    return text::fillPlaceholders(stage.condition_desc, stage.condition);
}

std::vector<items::ItemAmount> prizeOf(const WeeklyStage& stage) {
    return items::parallelItems(stage.prize_ids, stage.prize_amouts);
}

}  // namespace rules::liveness
