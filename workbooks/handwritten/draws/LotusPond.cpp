/*
 * Writes a lotus draw for merge counts 5 and 6. Each merge count supplies a top pool, the items
 * shown and the milestone prizes; stage() adds a second pool of materials and diamonds, the price
 * and the opening thresholds. Weights are given for a single item and divided by the count when
 * the pools are built.
 */
#include "rules/draws/LotusPond.h"

#include "handwritten/draws/DrawPrizes.h"

namespace workbooks::activities {
namespace {

// Goes into both the description and req_rmb, which keeps the two equal.
constexpr Int kRmbPerOpening = 20;

struct PondPrizes {
    std::vector<Lots> topPool;
    /// Those of the top pool that the pond shows, in an order of their own.
    Ids shown;
    MilestonePrizes milestones;
};

LotusPond stage(Int mergeCount, const PondPrizes& prizes) {
    // The eight prizes in `first` cover 1 to 50 openings. After that the pair alternates: its
    // first item at 75, 150 and 250, its second at 100, 200 and 300.
    const Ids openings{1, 2, 3, 5, 10, 20, 30, 50, 75, 100, 150, 200, 250, 300};
    // Larger counts weigh less: 30000 gives 1500, 1200 and 1000 for 20, 25 and 30, and 800000
    // gives 1163 and 901 for the diamonds.
    const Pool materials = poolOf({{newestMaterial(mergeCount), 30000, {20, 25, 30}},
                                   {mergeMaterial(mergeCount), 30000, {20, 25, 30}},
                                   {kBoundDiamonds, 800000, {688, 888}}});
    // Pool 1 holds the top prizes with every win announced; pool 2 is left as poolOf built it.
    LotusPond pond{.desc = fmt::format(
                       "<font align = 'center'>每充值{}元可开启一朵莲花，累计开启还可领取额外大奖</font>",
                       kRmbPerOpening),
                   .req_rmb = kRmbPerOpening,
                   .extra_prize = milestonesAt<OpeningMilestone>(openings, prizes.milestones),
                   .pool = {{1, announced(poolOf(prizes.topPool))}, {2, materials}}};
    // The keys begin at 1 and follow the order of `shown`, not that of the pool.
    for (const auto [step, item] : numbered(prizes.shown)) pond.jp_price.add(step + 1, {item});
    return pond;
}

// clang-format off
LotusPond fifthMerge() {
    // The entry with counts 20 and 30 becomes two pool entries, weighing 2000 and 1333. It and
    // 60390711 can be drawn but are not shown.
    return stage(5, {
        .topPool = {{60300605,  87}, {60300604, 300}, {103040080, 135}, {103020080, 117},
                    {60390724, 367}, {60390721, 900}, { 60360008, 500}, { 60060005, 40000, {20, 30}},
                    {60201048, 250}, {60390711, 900}},
        .shown = {60300605, 60300604, 103040080, 103020080, 60201048, 60390724, 60390721, 60360008},
        .milestones = {
            .first = {102050030, 102050030, 102050040, 60300603, 60306022, 60300105, 60300604, 2061010},
            .thenInTurn = {60220006, 103050080}}});
}

LotusPond sixthMerge() {
    // Again two of the pool's items, 60056053 and 60300723, are left out of `shown`. Nothing
    // checks the two lists against each other, so an item replaced in one needs replacing in the
    // other.
    return stage(6, {
        .topPool = {{60300725,  80}, {60300724, 320}, {103030080, 125}, {103010080, 110},
                    {60750014, 350}, {60750013, 900}, { 60360008, 500}, { 60056053, 60000, {30, 45}},
                    {60202064, 250}, {60300723, 850}},
        .shown = {60300725, 60300724, 103030080, 103010080, 60202064, 60750014, 60750013, 60360008},
        .milestones = {
            .first = {102050040, 102050040, 102050050, 60300723, 60306042, 60300105, 60300724, 2051010},
            .thenInTurn = {60217002, 103050080}}});
}
// clang-format on

StagedActivity<LotusPond> write() {
    // Week 9 begins on day 57, and the cycle 28 days later on day 85 with its end written out.
    // Stage 501 runs in week 5 alone. Key 69 with rank 4 sorts as 60904.
    return {{.calendar = {.x_stage_cfg = wholeWeeks({{501, 5}, {601, 9}}),
                          .x_round_cfg = Cycles{{6, toLastDay(everyFourWeeks(85, {601}))}},
                          .sortfunc = sortWeights({{{55}, 4}, {range(66, 69), 4}})},
             .bodies = {{501, fifthMerge()}, {601, sixthMerge()}}}};
}

const Export kExport{kLotusPond, write};

}  // namespace
}  // namespace workbooks::activities
