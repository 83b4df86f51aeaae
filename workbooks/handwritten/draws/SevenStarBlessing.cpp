/*
 * Builds a draw with a flat list of ten prizes for stages 401 and 402. write() hands stage() the
 * two prizes that differ, and the calendar names 402 alone in its rounds.
 */
#include "handwritten/draws/DrawPrizes.h"
#include "rules/draws/DisplayDraw.h"

namespace workbooks::activities {
namespace {

// The two stages differ in their sixth and ninth prizes.
DisplayDraw stage(Int sixth, Int ninth) {
    const Rewards prizes = oneOfEach(
        {2091010, 2061010, 60390723, 60303004, 60300105, sixth, 60300705, 60390722, ninth, 60360008});
    // All ten prizes go into JP_reward too, so a prize changed above changes in both lists.
    return {.lang_id = 701, .x_req_rmb_per_draw = 20, .reward = prizes, .JP_reward = allOf(prizes)};
}

StagedActivity<DisplayDraw> write() {
    return {{.calendar = {.x_stage_cfg = wholeWeeks({{401, 3}, {402, 7}}),
                          .x_round_cfg = Cycles{{4, everyFourWeeks(71, {402})}}},
             .bodies = {{401, stage(60201038, 60304003)}, {402, stage(60201016, 60202014)}}}};
}

const Export kExport{kSevenStarBlessing, write};

}  // namespace
}  // namespace workbooks::activities
