/*
 * Fills mystery shop pools with bundles whose weight falls as their size grows, and numbers the
 * pools from 1.
 */
#include "handwritten/activities/MysteryPools.h"

namespace workbooks::activities {

// For a weight of 2500, the 16 units get 156.25, rounded to 156. At a unit price of 200 that
// bundle costs 3200.
MysteryPool inThreeSizes(Int unitPrice, const std::vector<GoodsKinds>& kinds) {
    MysteryPool pool;
    for (const auto& [items, weightOfOne] : kinds) {
        for (const Int item : items) {
            for (const Int units : {10, 16, 20}) {
                pool.push_back({.w = Ratio(weightOfOne, units).rounded(),
                                .itemtype = item,
                                .num = units,
                                .price = units * unitPrice});
            }
        }
    }
    return pool;
}

MysteryShop mysteryShop(const std::vector<MysteryPool>& pools) {
    return {.des = "每次购买随机增加1-5点幸运值，幸运值满后必出10倍暴击", .award_show = keyedFromOne(pools)};
}

}  // namespace workbooks::activities
