#pragma once

#include "rules/draws/PaidDraw.h"

namespace rules::draws {

struct OpeningMilestone {
    Int req_times = 0;
    Rewards award;

    TABLE_RECORD(OpeningMilestone, req_times, award);
};

/// A draw that opens lotus flowers, with prizes for the number opened.
struct LotusPond {
    /// Rich text.
    std::string desc;
    Int req_rmb = 0;
    std::vector<OpeningMilestone> extra_prize;
    /// Pool 1 is the top pool, whose wins are announced.
    Keyed<Pool> pool;
    /// The chief prizes of the top pool, as the pond shows them.
    Keyed<activities::CostEntry> jp_price;

    TABLE_RECORD(LotusPond, desc, req_rmb, extra_prize, pool, jp_price);
};

inline constexpr StagedTable<LotusPond> kLotusPond{"ActivityConf_900000340"};

inline DrawPrice priceOf(const LotusPond& pond) {
    return {pond.req_rmb};
}

/// The positions of the milestones that may be claimed.
inline std::vector<Int> openingPrizesDue(const LotusPond& pond, Int openings, const IdSet& claimed = {}) {
    return activities::milestonesDue(pond.extra_prize, &OpeningMilestone::req_times, openings, claimed);
}

}  // namespace rules::draws
