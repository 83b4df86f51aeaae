#pragma once

#include "rules/merge_activities/MergeActivity.h"

namespace rules::merge_activities {

struct PuzzlePrize {
    /// Each merge count has its own voucher.
    activities::CostEntry cost_items;
    /// The headline prize, and the further contents beside it.
    Reward items;
    Rewards items2;

    TABLE_RECORD(PuzzlePrize, cost_items, items, items2);
};

/// Prizes for the vouchers that treasure hunts yield.
struct PuzzleGift {
    std::string des;
    Keyed<PuzzlePrize> award_show;
    /// Progress lines, each with a placeholder.
    std::vector<std::string> req;
    Int jump_id = 0;

    TABLE_RECORD(PuzzleGift, des, award_show, req, jump_id);
};

inline constexpr StagedTable<PuzzleGift> kPuzzleGift{"ActivityConf_900000317"};

/// For prize `number`, which may be redeemed any number of times. `bag` has counts by item.
std::optional<Refusal> redeemRefusal(const PuzzleGift& gift, Int number, const Keyed<Int>& bag);

/// All that the prize grants, the headline first.
Rewards contentsOf(const PuzzlePrize& prize);

std::vector<std::string> progressLines(const PuzzleGift& gift, Int pointsUsedToday);

}  // namespace rules::merge_activities
