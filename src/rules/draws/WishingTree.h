#pragma once

#include "rules/draws/PaidDraw.h"

namespace rules::draws {

/// A draw whose prizes improve as the tree rises. The keys are the tiers.
struct WishingTree {
    Int x_req_rmb_per_draw = 0;
    /// The draws, counted from the start of the stage, after which the tree leaves the tier.
    Keyed<Int> max_draw_times;
    Int lang_id = 0;
    Keyed<Rewards> preview_reward;
    TopPrizes JP_reward;

    TABLE_RECORD(WishingTree, x_req_rmb_per_draw, max_draw_times, lang_id, preview_reward, JP_reward);
};

inline constexpr StagedTable<WishingTree> kWishingTree{"ActivityConf_900000310"};

inline DrawPrice priceOf(const WishingTree& tree) {
    return {tree.x_req_rmb_per_draw};
}

/// The tier, from 1, on which the next draw is made. None for a negative count.
std::optional<Int> tierAfter(const WishingTree& tree, Int drawsMade);

/// Null for a tier that does not exist.
inline const Rewards* previewOf(const WishingTree& tree, Int tier) {
    return tree.preview_reward.find(tier);
}

}  // namespace rules::draws
