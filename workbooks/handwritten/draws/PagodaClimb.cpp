/*
 * Builds the layered prize pools and summit milestones of a paid climbing draw for two stages, 401
 * and 501. fourthMerge() and fifthMerge() list what is peculiar to each merge count: the first
 * pool of every layer, from the lowest up, and the milestone prizes. stage() numbers those layers
 * from one, adds to each a second pool from supplies(), and sets the fields both stages share.
 */
#include "rules/draws/PagodaClimb.h"

#include "handwritten/draws/DrawPrizes.h"

namespace workbooks::activities {
namespace {

constexpr Int kRmbPerTry = 30;

// The second pool of every layer: five kinds in three lots each, which grow from layer to layer.
Pool supplies(Int mergeCount, Int layer) {
    const auto lots = [layer](Int item, Int weightOfOne, Ids counts, Int risePerLayer) {
        // The counts come in by value, so raising them leaves the caller's list alone. Layer 1
        // adds nothing; on layer 3 the bound diamonds rise by 200 * 2, from 688, 888 and 988 to
        // 1088, 1288 and 1388.
        for (Int& count : counts) count += risePerLayer * (layer - 1);
        return Lots{item, weightOfOne, counts};
    };
    return poolOf({lots(mergeCount == 4 ? 60100002 : 60100003, 20000, {10, 12, 15}, 2),
                   lots(kBoundDiamonds, 1000000, {688, 888, 988}, 200),
                   lots(newestMaterial(mergeCount), 40000, {25, 28, 30}, 5),
                   lots(mergeMaterial(mergeCount), 20000, {25, 28, 30}, 5),
                   lots(60282001, 40000, {25, 28, 30}, 5)});
}

// The first pool of the lowest layer: four pieces, singly and in pairs.
Pool pieces(Int grade) {
    // The grade is added to the base id: 30 turns 102010000 into 102010030.
    return poolOf({{102010000 + grade, 389, {1, 2}},
                   {102020000 + grade, 389, {1, 2}},
                   {102030000 + grade, 468.5_r, {1, 2}},
                   {102040000 + grade, 468, {1, 2}}});
}

// The first pool of a higher layer: four single prizes, the rarest first.
Pool rarities(const Ids& items) {
    // One weight for each item, by position, so a list may hold four at most: at() fails on a
    // fifth. The first item weighs an eighth of the last.
    const Ids weights{200, 400, 800, 1600};
    Pool pool;
    for (const auto [step, item] : numbered(items)) pool.push_back({weights.at(step), item});
    return pool;
}

PagodaClimb stage(Int mergeCount, const std::vector<Pool>& firstPools, const MilestonePrizes& summitPrizes) {
    PagodaClimb pagoda{
        .des = fmt::format("每充值{}元获得一次登塔机会，登顶即可获得沿途全部奖励，累计登顶还可领取额外大奖",
                           kRmbPerTry),
        .x_req_rmb_per_draw = kRmbPerTry,
        .big_prize =
            milestonesAt<SummitMilestone>({2, 3, 5, 8, 10, 15, 20, 40, 60, 80, 100, 120}, summitPrizes)};
    // The place in the list is the layer number, which also sets the counts in supplies(), so
    // inserting a pool shifts all the layers above it.
    for (const auto& [layer, pool] : keyedFromOne(firstPools)) {
        pagoda.x_prize_cfg.add(layer, {{1, pool}, {2, supplies(mergeCount, layer)}});
    }
    return pagoda;
}

PagodaClimb fourthMerge() {
    return stage(4,
                 {pieces(30), rarities({102010040, 102020040, 102030040, 102040040}),
                  rarities({60390701, 102050040, 60360008, 60360010}),
                  rarities({104050010, 104060010, 60300104, 60390711}),
                  rarities({103040080, 103020080, 60390713, 60300105})},
                 {.first = {102050040, 104070010, 104080010, 60300105, 60390724, 60304004, 2091010},
                  .thenInTurn = {60215002, 103050080}});
}

PagodaClimb fifthMerge() {
    return stage(5,
                 {pieces(40), rarities({102010050, 102020050, 102030050, 102040050}),
                  rarities({60390721, 102050050, 60306021, 60360008}),
                  rarities({84000050, 60300704, 84000040, 60300703}),
                  rarities({103030080, 103010080, 84000060, 60300705})},
                 {.first = {102050050, 60300603, 60306022, 60300105, 60300604, 60306023, 2061010},
                  .thenInTurn = {60220006, 103050080}});
}

StagedActivity<PagodaClimb> write() {
    return {{.calendar = {.x_stage_cfg = wholeWeeks({{401, 5}, {501, 9}}),
                          .x_round_cfg = Cycles{{5, everyFourWeeks(85, {501})}}},
             .bodies = {{401, fourthMerge()}, {501, fifthMerge()}}}};
}

const Export kExport{kPagodaClimb, write};

}  // namespace
}  // namespace workbooks::activities
