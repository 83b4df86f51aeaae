/*
 * Writes a draw that displays its prizes, with two stages for merge count 4 and one each for 5 and
 * 6. Small builders assemble a prize list, and stage() uses that list both as the rewards and as
 * the source of the marked items. The calendar, the cycles and the bodies refer to the stages by
 * the same keys.
 */
#include "handwritten/draws/DrawPrizes.h"
#include "rules/draws/DisplayDraw.h"

namespace workbooks::activities {
namespace {

// The whole list is marked, so a prize added to it is marked as well.
DisplayDraw stage(Int ruleText, const Rewards& prizes) {
    return {.lang_id = ruleText, .x_req_rmb_per_draw = 30, .reward = prizes, .JP_reward = allOf(prizes)};
}

// The fourth merge's two stages differ in the mount skin that is their fifth prize.
Rewards fourthMerge(Int skinCard) {
    return oneOfEach({103040080, 103020080, 2061010, 60390724, skinCard, 104050010, 104060010, 102050050,
                      60300105, 60300104, 60390713, 60360008, 60360010});
}

// From the fifth merge on, eight single prizes stand before two materials in two sizes each.
Rewards laterMerge(const Ids& singles, Int firstSize, Int secondSize) {
    // The first material has fixed counts of 12 and 16; only the counts of the second vary by
    // merge count.
    return followedBy(singles,
                      {{60060005, 12}, {60060005, 16}, {60056053, firstSize}, {60056053, secondSize}});
}

StagedActivity<DisplayDraw> write() {
    const Ids fifthMerge{103030080, 103010080, 84000060, 84000050, 60300705, 60300704, 60306022, 60360008};
    const Ids sixthMerge{103050080, 2051010, 60750015, 60750014, 60300605, 60300604, 60306042, 60360008};
    // Each cycle begins 28 days after the first day of its stage: week 8 begins on day 50 and
    // leads to 78, week 6 on day 36 and leads to 64. Stage 401 is in no cycle, so only 402 is
    // replayed for merge count 4. A weight follows from week key and rank: key 48 with rank 6
    // gives 40806.
    return {{.calendar = {.x_stage_cfg = wholeWeeks({{401, 4}, {402, 8}, {501, 6}, {601, 6}}),
                          .x_round_cfg = Cycles{{4, everyFourWeeks(78, {402})},
                                                {5, everyFourWeeks(64, {501})},
                                                {6, everyFourWeeks(64, {601})}},
                          .sortfunc = sortWeights({{{55}, 3},
                                                   {join({{44}, range(56, 59), range(66, 69)}), 4},
                                                   {{46}, 5},
                                                   {range(47, 49), 6}})},
             .bodies = {{401, stage(694, fourthMerge(60320014))},
                        {402, stage(705, fourthMerge(60320012))},
                        {501, stage(774, laterMerge(fifthMerge, 40, 30))},
                        {601, stage(816, laterMerge(sixthMerge, 35, 45))}}}};
}

const Export kExport{kCardFlip, write};

}  // namespace
}  // namespace workbooks::activities
