/*
 * Writes an egg draw for merge counts 3, 5 and 6. Each stage is a text id with a table of weighted
 * prizes, and the price of a draw is the same for all. A table row names only the fields it needs
 * and leaves the others at their defaults. The stages meet in write(), where the calendar and the
 * bodies use the same keys.
 */
#include "rules/draws/GoldenEgg.h"

#include "handwritten/draws/DrawPrizes.h"

namespace workbooks::activities {
namespace {

// The text is only referred to by id, so changing a weight in a table does not change the text
// that goes with it.
GoldenEgg stage(Int chanceText, const std::vector<EggPrize>& topPrizes) {
    return {.language_id = chanceText, .diamond_per_times = 2000, .best_award_conf = topPrizes};
}

// clang-format off
GoldenEgg thirdMerge() {
    // The two sizes of 60060005 have weights inverse to their counts: 20000 / 18 is about 1111 and
    // 20000 / 20 is 1000. Designated initializers must keep the order in which the fields are
    // declared.
    return stage(788, {
        {.w =   35, .itemtype =  2091010, .limit_times = 2, .no_times = 400},
        {.w =   35, .itemtype =  2061010, .limit_times = 2, .no_times = 400},
        {.w =  100, .itemtype = 60390723, .limit_times = 3, .no_times = 300},
        {.w =   76, .itemtype = 60303004, .limit_times = 5, .no_times = 250},
        {.w =  180, .itemtype = 60300105, .limit_times = 5, .no_times = 100},
        {.w =  333, .itemtype = 60390722, .limit_times = 5},
        {.w =  500, .itemtype = 60201006, .limit_times = 5},
        {.w =  500, .itemtype = 60202007, .limit_times = 5},
        {.w =  556, .itemtype = 60300104},
        {.w =  833, .itemtype = 60360008},
        {.w = 1111, .itemtype = 60060005, .num = 18},
        {.w = 1000, .itemtype = 60060005, .num = 20}});
}

GoldenEgg fifthMerge() {
    // The smaller the weight of a prize with no_times, the higher that number: 45 at weight 65,
    // down to 8 at weight 267. 60300105 has no_times but no limit_times.
    return stage(786, {
        {.w =   65, .itemtype =  60300705, .limit_times = 2, .no_times = 45},
        {.w =   85, .itemtype = 103010080, .limit_times = 3, .no_times = 35},
        {.w =   94, .itemtype = 103030080, .limit_times = 3, .no_times = 30},
        {.w =  100, .itemtype =  84000060, .limit_times = 5, .no_times = 20},
        {.w =  150, .itemtype =  60300105,                   .no_times = 15},
        {.w =  267, .itemtype =  60300704, .limit_times = 5, .no_times =  8},
        {.w =  347, .itemtype =  84000050, .limit_times = 8},
        {.w =  667, .itemtype =  60360008},
        {.w =  444, .itemtype =  60300104},
        {.w = 1111, .itemtype =  60060005, .num = 18},
        {.w = 1000, .itemtype =  60060005, .num = 20}});
}

GoldenEgg sixthMerge() {
    // Only this table uses must_times, on four prizes. Where given, it is larger than the no_times
    // of the same row, for example 650 against 300, and the row has a limit_times too.
    return stage(796, {
        {.w =   87, .itemtype = 103050080, .limit_times = 3, .no_times = 300, .must_times = 650},
        {.w =  140, .itemtype =   2051010, .limit_times = 5, .no_times = 150, .must_times = 350},
        {.w = 1000, .itemtype =  60032103, .num = 10},
        {.w = 1333, .itemtype =  60360008},
        {.w =  200, .itemtype =  60300105,                   .no_times =  50},
        {.w =  400, .itemtype =  60300104},
        {.w =  168, .itemtype =  60340021, .limit_times = 5, .no_times = 120, .must_times = 320},
        {.w =   87, .itemtype =  60300705, .limit_times = 5, .no_times = 300, .must_times = 660},
        {.w =  267, .itemtype =  60300704, .limit_times = 8},
        {.w =  840, .itemtype =  60300703}});
}
// clang-format on

StagedActivity<GoldenEgg> write() {
    // Week 8 begins on day 50, and its cycle 28 days later on day 78. Stages 501 and 601 run in
    // week 2, days 8 to 14, and have no cycle.
    return {{.calendar = {.x_stage_cfg = wholeWeeks({{301, 8}, {501, 2}, {601, 2}}),
                          .x_round_cfg = Cycles{{3, everyFourWeeks(78, {301})}}},
             .bodies = {{301, thirdMerge()}, {501, fifthMerge()}, {601, sixthMerge()}}}};
}

const Export kExport{kGoldenEgg, write};

}  // namespace
}  // namespace workbooks::activities
