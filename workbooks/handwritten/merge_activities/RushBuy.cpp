/*
 * Builds a sale that offers one item a day for a week, at reduced prices and with material on top.
 * The calendar is made first, because the bodies are derived from it by calling stage with a key.
 * From that key stage takes the merge count, which settles the materials, and the turn of daily
 * items, and offersOf then prices each day.
 */
#include "handwritten/merge_activities/MergeActivity.h"
#include "rules/merge_activities/Sales.h"

namespace workbooks::activities {
namespace {

struct DayItem {
    Int item;
    /// In diamonds, from which the former prices are reckoned.
    Int unitValue;
};

// Four groups: two offers of the day's item, then one of the newest material without a former price.
RushOffers offersOf(DayItem day, Int material) {
    // Prices and counts run in parallel, so position n of a row sells at position n of the prices.
    // A day's unit value must have a row here. The rows for 50 and 100 yield the same former
    // prices, from 2500 to 16500.
    const Ids prices{888, 1888, 2888, 3888, 5888, 6888, 8888, 9888};
    const Keyed<Ids> countsByUnitValue{{50, {50, 100, 120, 150, 220, 250, 300, 330}},
                                       {100, {25, 50, 60, 75, 110, 125, 150, 165}},
                                       {720, {5, 8, 8, 10, 16, 18, 20, 25}}};
    std::vector<RushOffer> offers;
    for (const auto [step, count] : numbered(countsByUnitValue.at(day.unitValue))) {
        // With a unit value of 50, step 1 sells 100 pieces for 1888 instead of 5000.
        offers.push_back({count * day.unitValue, prices[step], {day.item, count}});
        if (step % 2 == 0) continue;
        // Only odd steps get here: steps 1, 3, 5 and 7 close groups 1 to 4, giving 20 to 80 pieces
        // at 1000 to 4000 diamonds.
        const Int group = step / 2 + 1;
        offers.push_back({.req_diamond = 1000 * group, .sp_award_show = {material, 20 * group}});
    }
    return keyedFromOne(offers);
}

RushBuy stage(Int key) {
    const Int merges = mergeCountOf(key);
    // Eight items share seven days, and the key decides the turn. A unit value other than 50, 100
    // or 720 needs new counts in offersOf.
    const std::vector<DayItem> inTurn{{60017801, 720}, {60282001, 50}, {mergeMaterial(merges), 50},
                                      {60035101, 100}, {60293001, 50}, {60052002, 100},
                                      {60017802, 720}, {60161001, 50}};
    RushBuy rush{.des = "限时抢购，买得越多送得越多，商品每日24点更新"};
    for (const auto& [day, item] : keyedFromOne(turnOf(key, inTurn, kDaysPerWeek))) {
        rush.days.add(day, offersOf(item, newestMaterial(merges)));
    }
    return rush;
}

StagedActivity<RushBuy> write() {
    const Calendar calendar{
        .x_stage_cfg = wholeWeeks({{401, 3}, {501, 3}, {502, 7}, {601, 3}, {602, 7}}),
        .x_round_cfg = Cycles{{5, everyFourWeeks(71, {502})}, {6, everyFourWeeks(71, {602})}},
        .sortfunc = sortWeights({{join({{43, 53, 63}, range(66, 69)}), 5}, {range(56, 59), 7}})};
    return {{calendar, bodiesOf(calendar, stage)}};
}

const Export kExport{kRushBuy, write};

}  // namespace
}  // namespace workbooks::activities
