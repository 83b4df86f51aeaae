/*
 * Builds a points activity for stages 501 and 601. Five task chains give points at rising
 * thresholds, and seven milestones turn the points into prizes. The chains, the thresholds and
 * three of the four items in each milestone are common to both stages; write() supplies the seven
 * prizes that differ, in milestone order.
 */
#include "rules/merge_activities/Carnival.h"

#include "handwritten/merge_activities/MergeActivity.h"

namespace workbooks::activities {
namespace {

CarnivalChain withSteps(CarnivalChain chain, const Ids& thresholds, const Ids& points) {
    // index counts from one, the lists from zero. Each threshold needs its points: a shorter
    // points list fails in at(), while the tail of a longer one is never read.
    for (const auto [step, threshold] : numbered(thresholds)) {
        chain.steps.push_back({.index = step + 1, .req_value = threshold, .prize_nums = {points.at(step)}});
    }
    return chain;
}

// The chains give 1100 points in all, so the last milestone leaves a little to spare.
// clang-format off
std::vector<CarnivalChain> chains() {
    // Completed, the chains are worth 186, 229, 173, 230 and 282 points. Even without the
    // smallest, 927 remain, so the 1000 of the last milestone needs points from all five. Changing
    // a value here means adding up the total again.
    return {
        withSteps({.req_type = 101, .desc = "累计获得%d点活跃度", .jump_id = 34000001},
                  {1000,  2000,  3000,  4000,  5000,  7000,   9000},
                  {   6,    12,    17,    23,    29,    41,     58}),
        withSteps({.req_type = 102, .desc = "累计寻宝%d次", .jump_id = 96000002},
                  {  10,    30,    50,    70,   100,   150,    200},
                  {   4,    11,    19,    26,    38,    56,     75}),
        withSteps({.req_type = 103, .desc = "累计消耗%d点体力", .jump_id = 39000007},
                  { 100,   300,   500,   700,   900,  1200,   1500},
                  {   3,    10,    17,    23,    30,    40,     50}),
        withSteps({.req_type = 104, .desc = "累计击杀%d只首领", .jump_id = 39000001},
                  {  10,    20,    40,    60,    80,   110,    140},
                  {   5,    10,    20,    30,    40,    55,     70}),
        withSteps({.req_type = 105, .desc = "累计消耗%d钻石", .jump_id = 20000001},
                  {4000, 10000, 20000, 30000, 50000, 68000, 100000},
                  {   4,    10,    20,    30,    50,    68,    100})};
}
// clang-format on

// Each milestone has a prize of its own, then more and more of the same three items.
Carnival stage(const Rewards& ownPrizes) {
    // clang-format off
    const Ids points {30, 100, 200, 300, 500, 700, 1000};
    // second and third are read by plain index, so both must be as long as points.
    const Ids second { 5,  10,  15,  20,  30,  50,  100};
    const Ids third  { 6,  12,  18,  22,  28,  32,   38};
    // clang-format on
    Carnival carnival{.pro_icon = "msa_pic_16.png", .x_final_task = chains()};
    for (const auto [step, threshold] : numbered(points)) {
        // The last item grows by five a step, from 5 at 30 points to 35 at 1000.
        carnival.extra_cfg.push_back({.req_times = threshold,
                                      .award = {ownPrizes.at(step),
                                                {60293001, second[step]},
                                                {60014004, third[step]},
                                                {60012004, 5 * (step + 1)}}});
    }
    return carnival;
}

StagedActivity<Carnival> write() {
    const Rewards fifthMerge{{60035101, 5},  {60280001, 10}, {60017005}, {102030020},
                             {60052002, 10}, {60300703},     {109041010}};
    const Rewards sixthMerge{{60036806, 10}, {60021096, 20}, {60017005, 2}, {102030030},
                             {60056053, 20}, {60750013},     {109031010}};
    return {{.calendar = onceInWeek(1, {501, 601}),
             .bodies = {{501, stage(fifthMerge)}, {601, stage(sixthMerge)}}}};
}

const Export kExport{kCarnival, write};

}  // namespace
}  // namespace workbooks::activities
