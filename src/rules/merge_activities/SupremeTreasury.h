#pragma once

#include "rules/merge_activities/MergeActivity.h"

namespace rules::merge_activities {

struct TreasuryTask {
    /// What is counted, by a code of this activity's own.
    Int req_type = 0;
    Int req_value = 0;
    IntList prize_types;
    IntList prize_nums;
    std::string des;

    TABLE_RECORD(TreasuryTask, req_type, req_value, prize_types, prize_nums, des);
};

/// Daily tasks whose prizes are free, but are claimed strictly in list order.
struct SupremeTreasury {
    std::string des;
    std::vector<TreasuryTask> x_zzbk_cfg;

    TABLE_RECORD(SupremeTreasury, des, x_zzbk_cfg);
};

inline constexpr StagedTable<SupremeTreasury> kSupremeTreasury{"ActivityConf_900000322"};

/// What the server reports of the player's day. It all starts afresh at midnight.
struct TreasuryProgress {
    /// By `req_type`; a code that is left out counts 0.
    Keyed<Int> counts;
    Int prizesClaimed = 0;
};

enum class TaskState {
    Unmet,
    /// Met, but behind a prize that has not been claimed.
    Waiting,
    Claimable,
    Claimed,
};

/// Of the task at `position`, from 1. None if there is no such task, or the number of claims is negative.
std::optional<TaskState> taskState(const SupremeTreasury& treasury, Int position,
                                   const TreasuryProgress& today);

/// What the next claim grants. Empty if none can be made now.
std::vector<items::ItemAmount> nextClaim(const SupremeTreasury& treasury, const TreasuryProgress& today);

}  // namespace rules::merge_activities
