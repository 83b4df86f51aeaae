/*
 * Builds a shopping cart activity with three pools of goods, from cheap to dear, and a discount
 * that grows with the number of items in the cart. The calendar comes first, and the bodies are
 * derived from it by calling stage with a key. The key reaches goods, where it settles the
 * materials and the turn of the precious items, and atPrices turns kinds and prices into weighted
 * entries.
 */
#include "rules/merge_activities/ShoppingCart.h"

#include "handwritten/merge_activities/MergeActivity.h"

namespace workbooks::activities {
namespace {

// The unit price is in diamonds and must not be zero, since atPrices divides by it.
struct CartKind {
    Int item;
    Int unitPrice;
};

// Every item at each of the prices that buys a whole number of it. The dearer, the rarer.
CartPool atPrices(const Ids& prices, Int weightOfOneDiamond, const std::vector<CartKind>& kinds) {
    CartPool pool;
    for (const auto [item, unitPrice] : kinds) {
        for (const Int price : prices) {
            // An item of 2500 is offered at 2500 but not at 3000. A kind that divides none of the
            // prices drops out of the pool silently.
            if (price % unitPrice != 0) continue;
            // The weight falls as the price rises: 1,000,000 gives 400 at 2500 and 333 at 3000,
            // whatever the item.
            pool.push_back({.w = Ratio(weightOfOneDiamond, price).rounded(),
                            .itemtype = item,
                            .num = price / unitPrice,
                            .req_diamond = price});
        }
    }
    return pool;
}

std::vector<CartPool> goods(Int key) {
    const Int merges = mergeCountOf(key);
    // Six kinds take turns for four places. The one at 12000 fits only the upper price of its
    // pool, while the one at 4000 gives two pieces at 8000 and three at 12000.
    const std::vector<CartKind> precious{{60032103, 1000}, {60360010, 2000}, {60017005, 1000},
                                         {60360008, 4000}, {60014006, 2000}, {60300104, 12000}};
    // The order of the pools matters, as stage numbers them from one. The weight of one diamond
    // doubles from pool to pool, which keeps weights in the hundreds although prices rise.
    return {atPrices({2500, 3000}, 1'000'000,
                     {{60021039, 2500},
                      {60021031, 50},
                      {60161001, 50},
                      {mergeMaterial(merges), 50},
                      {60035101, 100},
                      {60052002, 100}}),
            atPrices({5000, 6000}, 2'000'000,
                     {{newestMaterial(merges), 100}, {60100003, 200}, {60060003, 200}, {60060005, 500}}),
            atPrices({8000, 12000}, 4'000'000, turnOf(key, precious, 4))};
}

ShoppingCart stage(Int key) {
    // The text repeats figures from the fields below: the discounts for one, three and six items,
    // the 20 refreshes and the three refresh times. Change them together.
    return {.des =
                "购物车内1件商品享7.5折，3件享6.5折，6件享4.5折；"
                "每日可手动刷新20次，10点、15点、20点自动刷新商品",
            .max_flushCnt = 20,
            .zk = {{1, 0.75}, {2, 0.70}, {3, 0.65}, {4, 0.60}, {5, 0.50}, {6, 0.45}},
            .shop_item = keyedFromOne(goods(key)),
            .flushTime = {TimeOfDay{100000}, TimeOfDay{150000}, TimeOfDay{200000}},
            .flushTime2 = {TimeOfDay{150000}, TimeOfDay{200000}}};
}

StagedActivity<ShoppingCart> write() {
    // The cycles are keyed by merge count and name only some of the stages: 401, 402, 501 and 601
    // appear in the weeks alone.
    const Calendar calendar{// clang-format off
        .x_stage_cfg = wholeWeeks({{301, 7}, {302, 9},
                                   {401, 1}, {402, 4}, {403, 6}, {404, 8},
                                   {501, 1}, {502, 6},
                                   {601, 1}, {602, 6}}),
                            // clang-format on
                            .x_round_cfg = Cycles{{3, everyFourWeeks(71, {301, 302})},
                                                  {4, everyFourWeeks(64, {403, 404})},
                                                  {5, everyFourWeeks(64, {502})},
                                                  {6, everyFourWeeks(64, {602})}},
                            .sortfunc = sortWeights({{{41, 61, 62}, 3},
                                                     {join({{44}, range(56, 59), range(66, 69)}), 5},
                                                     {{36, 46}, 8},
                                                     {range(47, 49), 9}})};
    return {{calendar, bodiesOf(calendar, stage)}};
}

const Export kExport{kShoppingCart, write};

}  // namespace
}  // namespace workbooks::activities
