/*
 * Builds a sale with three pools of goods and a ladder of spending prizes, for two stages each of
 * the fifth and the sixth merge. giveaways() and reduced() fill the pools, milestones() the
 * ladder, and stage() numbers pools and steps from one. The stages of one merge count differ in
 * the grand prize and in the last of the three rarities.
 */
#include "handwritten/merge_activities/MergeActivity.h"
#include "rules/merge_activities/Sales.h"

namespace workbooks::activities {
namespace {

std::vector<SpendingMilestone> milestones(Int grandPrize) {
    const Keyed<Int> unitsBySpending{{10000, 40},  {30000, 60},   {50000, 80},
                                     {70000, 100}, {100000, 150}, {200000, 200}};
    std::vector<SpendingMilestone> milestones;
    for (const auto& [diamonds, units] : unitsBySpending) {
        milestones.push_back({diamonds, {{60036751, units}}});
    }
    // Added after the loop so that the grand prize is the last step, at 300000, when stage()
    // numbers them.
    milestones.push_back({300000, oneOfEach({grandPrize})});
    return milestones;
}

// Goods worth 500 diamonds for one, which carry no label.
SalePool giveaways(Int mergeCount) {
    // Three materials follow the merge count, one of them that of the merge before.
    const Rewards goods{{60021031, 10},
                        {60161001, 10},
                        {60041002, 5},
                        {60042002, 5},
                        {60043002, 5},
                        {60293001, 10},
                        {mergeMaterial(mergeCount - 1), 10},
                        {60052002, 5},
                        {60282001, 10},
                        {newestMaterial(mergeCount), 10},
                        {mergeMaterial(mergeCount), 10}};
    SalePool pool;
    for (const Reward& lot : goods) {
        pool.push_back({.itemtype = lot.itemtype, .num = lot.num, .req_diamond = 1, .price = 500});
    }
    return pool;
}

SalePool reduced(Int listPrice, Int percent, const Rewards& goods) {
    SalePool pool;
    for (const Reward& lot : goods) {
        // Multiplying before dividing keeps the integer result exact: 10000 at 35 percent is 3500,
        // while 35 / 100 taken first would be 0. The label splits the percentage into its two
        // digits, so 35 becomes 3x5 and 55 becomes 5x5; it expects a percentage below 100.
        pool.push_back({.itemtype = lot.itemtype,
                        .num = lot.num,
                        .req_diamond = listPrice * percent / 100,
                        .price = listPrice,
                        .discount = fmt::format("{}x{}", percent / 10, percent % 10)});
    }
    return pool;
}

FlashSale stage(Int mergeCount, Int grandPrize, const Ids& rarities) {
    const Rewards materials{{newestMaterial(mergeCount), 200},
                            {mergeMaterial(mergeCount), 200},
                            {60035101, 100},
                            {60100003, 50},
                            {60060005, 20}};
    return {.extra_prize = keyedFromOne(milestones(grandPrize)),
            .pool = {{1, giveaways(mergeCount)},
                     {2, reduced(10000, 35, materials)},
                     {3, reduced(40000, 55, oneOfEach(rarities))}}};
}

StagedActivity<FlashSale> write() {
    // 502 and 602, the later stage of each merge count, are the ones named in the rounds.
    return {
        {.calendar = {.x_stage_cfg = wholeWeeks({{501, 4}, {502, 8}, {601, 5}, {602, 8}}),
                      .x_round_cfg = Cycles{{5, everyFourWeeks(78, {502})}, {6, everyFourWeeks(78, {602})}},
                      .sortfunc = sortWeights({{{54}, 5}, {range(56, 59), 9}, {range(65, 69), 5}})},
         .bodies = {{501, stage(5, 109031010, {60300704, 84000050, 60306022})},
                    {502, stage(5, 109041010, {60300704, 84000050, 60306023})},
                    {601, stage(6, 60750015, {60300604, 60750014, 60306042})},
                    {602, stage(6, 60300605, {60300604, 60750014, 60306043})}}}};
}

const Export kExport{kFlashSale, write};

}  // namespace
}  // namespace workbooks::activities
