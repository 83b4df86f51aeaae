/*
 * Writes three recharge activities that take their prices from one list of tiers. Direct and
 * special purchase describe their goods per tier and let tiersOf() add price and diamonds, while
 * the buy-one-get-one gifts are built straight from the prices. Each activity first makes its
 * calendar and then one body per stage key.
 */
#include "handwritten/activities/Materials.h"
#include "rules/activities/SubActivities.h"

namespace workbooks::activities {
namespace {

// The three sub-activities that are tied to the server's recharge tiers.

using items::kBoundDiamonds;
using items::kDiamonds;

const Ids kTierPrices{12, 50, 98, 198, 328, 648, 998};

struct Goods {
    /// Against the price, in percent.
    Int worth;
    // Runs in parallel with the counts; both must have the same length.
    Ids items;
    Ids counts;
};

/// The goods by tier from the cheapest on, each after its diamonds.
PurchaseTiers tiersOf(const std::vector<Goods>& goods, const Since<>& diamondsPerRmb) {
    // Goods are matched to prices by position, so a shorter list covers the cheapest tiers and one
    // with more than seven entries makes at() throw.
    PurchaseTiers tiers;
    for (const auto [step, id] : numbered(1, std::ssize(goods))) {
        const Int rmb = kTierPrices.at(step);
        // The diamonds lead both joined lists, which keeps items and counts aligned. With the
        // rates 200 from 12 and 150 from 328, a price of 198 gives 39600 diamonds and 328 gives
        // 49200.
        tiers.push_back({.id = id,
                         .chargeIndex = id,
                         .title = fmt::format("{}%f", goods[step].worth),
                         .rmb = rmb,
                         .item_types = join({{kDiamonds}, goods[step].items}),
                         .item_nums = join({{rmb * diamondsPerRmb[rmb]}, goods[step].counts})});
    }
    return tiers;
}

PurchaseTiers directPurchaseStage(Int key) {
    // clang-format off
    std::vector<Goods> goods{
        {1200, {13090010, 60014004, 60012004}, {1, 1, 5}},
        {400,  {60021039, 60014004, 60012005}, {2, 5, 3}},
        {600,  {13010010, 60014006, 60012005}, {1, 1, 5}},
        {350,  {60021039, 60014006, 60012005}, {4, 1, 10}},
        {320,  {60021039, 60014006, 60012005}, {6, 2, 15}},
        {300,  {60021039, 60014006, 60012005}, {10, 3, 25}},
        {300,  {60021039, 60014006, 60012006}, {15, 3, 4}},
    };
    // clang-format on
    // Only the very first stage sells the two pieces of equipment.
    if (key != 1) {
        // Affects the tiers at 12 and 98. The counts must change with the items, as a single piece
        // becomes 50 or 200 of the material.
        goods[0].items[0] = goods[2].items[0] = featuredMaterial(key);
        goods[0].counts[0] = 50;
        goods[2].counts[0] = 200;
    }
    return tiersOf(goods, {{12, 200}, {328, 150}});
}

DirectPurchase directPurchase() {
    // The cycles repeat the last stage of each merge count. Without a merge, 18 stages at steps of
    // five days reach day 90, so the repeat starts on day 91; after 20 stages it starts on day
    // 101.
    const Calendar calendar{
        .x_stage_cfg = everyFifthDay(stagesUpTo({18, 120, 220})),
        .x_round_cfg = Cycles{{0, withoutRest(91, 5, {18})},
                              {1, withoutRest(101, 5, {120})},
                              {2, withoutRest(101, 5, {220})}},
        // clang-format off
        .sortfunc = sortWeights({{{23}, 8}, {{24}, 7}, {{25}, 9}, {range(26, 29), 5}},
                                {{1, 810}, {2, 1800}, {3, 2300}, {4, 5500},
                                 {5, 5100}, {6, 5100}, {7, 5100}, {8, 5100}, {9, 5100},
                                 {11, 2600}, {12, 1206}, {13, 4000}, {14, 4600}, {15, 5500},
                                 {21, 2610}, {22, 6150}})};
    // clang-format on
    return {.des = "此处填写活动描述",
            .req_charge = 2700,
            .calendar = calendar,
            .awards = bodiesOf(calendar, directPurchaseStage)};
}

// Three goods, so just the tiers at 12, 50 and 98 are sold. The single rate entry at 12 serves the
// dearer tiers as well.
PurchaseTiers specialPurchaseStage(Int key) {
    const Int material = featuredMaterial(key);
    return tiersOf({{800, {material, 60012004}, {40, 3}},
                    {500, {material, 60012005}, {100, 2}},
                    {400, {material, 60014006}, {160, 1}}},
                   {{12, kDiamondsPerRmb}});
}

Stages<PurchaseTiers> specialPurchase() {
    // The weekly stages begin in week 2. After the first merge, 8 of them run through week 9,
    // which ends on day 63, so the replay starts on day 64. From the fourth merge on, 4 stages end
    // on day 35 and the replay starts on day 36.
    const Cycles cycles = replaying({.mergeCounts = range(4, 6), .beginDay = 36, .days = 7, .stageCount = 4},
                                    {{1, withoutRest(64, 7, range(106, 108))},
                                     {2, withoutRest(36, 7, {205})},
                                     {3, withoutRest(29, 7, range(301, 303))}});
    const Ids weeksOfFirstRank = join({{23, 25}, range(33, 35), range(46, 49), {55}, range(65, 69)});
    const Calendar calendar{
        .x_stage_cfg = weekByWeek({{stagesUpTo({108, 209, 303, 404, 504, 604}), 2}}),
        .x_round_cfg = cycles,
        .sortfunc = sortWeights({{{24}, 0}, {weeksOfFirstRank, 1}}, {{1, 50}, {22, 6050}})};
    return {calendar, bodiesOf(calendar, specialPurchaseStage)};
}

// Every tier doubles its diamonds three times. The cheapest has a second gift, once.
RechargeGifts buyOneGetOneStage(Int key) {
    // One entry for each tier price, in the same order; a tier added there needs one here.
    const Ids extras{10, 20, 30, 50, 80, 150, 250};
    RechargeGifts gifts;
    for (const auto [step, rmb] : numbered(kTierPrices)) {
        const Int diamonds = rmb * kDiamondsPerRmb;
        gifts.push_back(
            {.index = step + 1,
             .box_icon = fmt::format("huoDong_box{}.png", step + 1),
             .title = fmt::format("{}y", rmb),
             .award = {{kDiamonds, diamonds}, {kBoundDiamonds, diamonds}, {60630001, extras[step]}},
             .BuyCount = 3});
    }
    // A copy, because the insertion below may move the list's entries. It keeps index 1 and the
    // price of the cheapest tier, so the list ends up with eight entries and an index no longer
    // tells the position.
    RechargeGift second = gifts.front();
    // Takes the place of the bound diamonds. The diamonds and the 10 of 60630001 stay.
    second.award[1] = key == 301 ? Reward{13090010} : Reward{featuredMaterial(key), 30};
    second.BuyCount = 1;
    gifts.insert(gifts.begin() + 1, second);
    return gifts;
}

Stages<RechargeGifts> buyOneGetOne() {
    // The two stages of a merge fall on days 5 and 10, and the replay goes on from day 15.
    const Cycles cycles = replaying({.mergeCounts = range(3, 6), .beginDay = 15, .days = 5, .stageCount = 2});
    // The keys 40, 50 and 60 name no week.
    const Calendar calendar{.x_stage_cfg = everyFifthDay(stagesUpTo({302, 402, 502, 602})),
                            .x_round_cfg = cycles,
                            .sortfunc = sortWeights({{{32}, 6},
                                                     {range(65, 69), 7},
                                                     {{31, 33, 34, 52, 62}, 8},
                                                     {join({range(35, 51), range(53, 58), {60, 61, 63}}), 9},
                                                     {{59, 64}, 12}})};
    return {calendar, bodiesOf(calendar, buyOneGetOneStage)};
}

const Export kExports[]{
    {kDirectPurchase, directPurchase}, {kSpecialPurchase, specialPurchase}, {kBuyOneGetOne, buyOneGetOne}};

}  // namespace
}  // namespace workbooks::activities
