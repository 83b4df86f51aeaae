#pragma once

#include "rules/draws/PaidDraw.h"

namespace rules::draws {

/// Each of a layer's pools yields one entry as the player passes.
using PagodaLayer = Keyed<Pool>;

struct SummitMilestone {
    Int req_times = 0;
    Rewards awards;

    TABLE_RECORD(SummitMilestone, req_times, awards);
};

/// A climb that grants the prizes drawn on its way once it reaches the top.
struct PagodaClimb {
    std::string des;
    Int x_req_rmb_per_draw = 0;
    /// By layer, from 1 at the foot.
    Keyed<PagodaLayer> x_prize_cfg;
    std::vector<SummitMilestone> big_prize;

    TABLE_RECORD(PagodaClimb, des, x_req_rmb_per_draw, x_prize_cfg, big_prize);
};

inline constexpr StagedTable<PagodaClimb> kPagodaClimb{"ActivityConf_900000325"};

inline DrawPrice priceOf(const PagodaClimb& pagoda) {
    return {pagoda.x_req_rmb_per_draw};
}

/// Null for a layer that does not exist.
inline const PagodaLayer* poolsOf(const PagodaClimb& pagoda, Int layer) {
    return pagoda.x_prize_cfg.find(layer);
}

/// The layer that a climb goes on to: after the summit it starts again at the foot.
inline std::optional<Int> layerAfter(const PagodaClimb& pagoda, Int layer) {
    if (!poolsOf(pagoda, layer)) return std::nullopt;
    return layer < std::ssize(pagoda.x_prize_cfg) ? layer + 1 : 1;
}

/// The positions of the milestones that may be claimed.
inline std::vector<Int> summitPrizesDue(const PagodaClimb& pagoda, Int summits, const IdSet& claimed = {}) {
    return activities::milestonesDue(pagoda.big_prize, &SummitMilestone::req_times, summits, claimed);
}

}  // namespace rules::draws
