/*
 * Writes a firecracker draw for merge counts 3, 5 and 6. One set of counts serves all stages and
 * also fills in the description, while the rule text and the weighted top prizes belong to each
 * stage. The calendar and stages() must use the same keys.
 */
#include "rules/draws/Firecrackers.h"

#include "handwritten/draws/DrawPrizes.h"

namespace workbooks::activities {
namespace {

constexpr FirecrackerCounts kCounts{.req_score = 3000, .draw_num = 8, .lp_draw_num = 3};

Firecrackers stage(Int ruleText, const Pool& topPrizes) {
    // The threshold is kept in diamonds and shown in yuan. The division is between integers, so
    // req_score should be a multiple of kDiamondsPerRmb for the text to be exact.
    return {.des = fmt::format("每充值{}元获得一个爆竹，每点燃{}个爆竹额外赠送一个礼炮，点燃礼炮必得极品奖励",
                               kCounts.req_score / kDiamondsPerRmb, kCounts.draw_num),
            .lang_id = ruleText,
            .x_jxbz_cfg = kCounts,
            .client_best_award_conf = topPrizes};
}

// Weight, item.
// clang-format off
Keyed<Firecrackers> stages() {
    // Both values of a row are plain numbers, so a swapped pair would still compile.
    return {
        {301, stage(829, {{  400,  84000060}, {  238,   2041010}, { 222,  2051010}, {3000, 60320001},
                          {  758,  60303004}, { 1500,  60300105}, {2000, 84000050}, {6000, 84000040},
                          {10000,  60360008}, {20000,  60360010}})},
        {501, stage(830, {{  548,   2091010}, {  440,  60390725}, {1333, 60390724}, { 327, 60300725},
                          { 1333,  60300724}, { 3000,  60300723}, {4261, 60306001}, {1333, 60096002},
                          {10000,  60360010}})},
        {601, stage(831, {{  314, 103020080}, {  337, 103030080}, { 320, 84000060}, {1467, 84000050},
                          { 3000,  60390711}, { 3000,  60390721}, { 291, 60300725}, {1333, 60300724},
                          { 3000,  60300723}, { 4000,  60750013}})}};
}
// clang-format on

StagedActivity<Firecrackers> write() {
    // Weeks 7 and 8 begin on days 43 and 50, and the cycles 28 days later on 71 and 78. Stage 601
    // runs in week 4 without a cycle.
    return {
        {.calendar = {.x_stage_cfg = wholeWeeks({{301, 7}, {501, 8}, {601, 4}}),
                      .x_round_cfg = Cycles{{3, everyFourWeeks(71, {301})}, {5, everyFourWeeks(78, {501})}}},
         .bodies = stages()}};
}

const Export kExport{kFirecrackers, write};

}  // namespace
}  // namespace workbooks::activities
