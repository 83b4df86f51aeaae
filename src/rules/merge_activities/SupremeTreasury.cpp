/*
 * Places a task in the claiming order by comparing its position with the number of prizes claimed,
 * and pays out the next task only when that state allows it.
 */
#include "rules/merge_activities/SupremeTreasury.h"

#include "rules/common/Counts.h"

namespace rules::merge_activities {

std::optional<TaskState> taskState(const SupremeTreasury& treasury, Int position,
                                   const TreasuryProgress& today) {
    const TreasuryTask* task = atPosition(treasury.x_zzbk_cfg, position);
    if (!task || today.prizesClaimed < 0) return std::nullopt;
    // Claims go in list order, so the number claimed marks a prefix of the list. After 2 claims,
    // task 3 can be claimable, while task 4 can only wait.
    if (position <= today.prizesClaimed) return TaskState::Claimed;
    if (countOf(today.counts, task->req_type) < task->req_value) return TaskState::Unmet;
    return position - 1 == today.prizesClaimed ? TaskState::Claimable : TaskState::Waiting;
}

std::vector<items::ItemAmount> nextClaim(const SupremeTreasury& treasury, const TreasuryProgress& today) {
    // The size check comes first and bounds the index below. A negative number of claims has no
    // state, so it also ends here.
    if (today.prizesClaimed >= std::ssize(treasury.x_zzbk_cfg) ||
        taskState(treasury, today.prizesClaimed + 1, today) != TaskState::Claimable) {
        return {};
    }
    const TreasuryTask& task = treasury.x_zzbk_cfg[today.prizesClaimed];
    return items::parallelItems(task.prize_types, task.prize_nums);
}

}  // namespace rules::merge_activities
