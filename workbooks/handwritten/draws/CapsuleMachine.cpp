/*
 * Writes a capsule draw for merge counts 3, 4 and 6, with one body for each stage. All three share
 * the coin price and the point thresholds and differ in the rule text, the milestone prizes and
 * the preview. The body keys must match those of the calendar.
 */
#include "rules/draws/CapsuleMachine.h"

#include "handwritten/draws/DrawPrizes.h"

namespace workbooks::activities {
namespace {

// Feeds both the description and the condition, so the advertised price and the charged one agree.
constexpr Int kRmbPerCoin = 20;

CapsuleMachine stage(Int ruleText, const MilestonePrizes& milestones, const Ids& preview) {
    // Each prize list has eight entries of its own for 10 to 500 points. From 750 on the pair
    // alternates: its first item comes at 750, 1500 and 2500, its second at 1000, 2000 and 3000.
    const Ids points{10, 20, 30, 50, 100, 200, 300, 500, 750, 1000, 1500, 2000, 2500, 3000};
    return {
        .desc = fmt::format("活动期间每充值{}元获得一枚扭蛋币，扭蛋累计积分还可领取额外大奖", kRmbPerCoin),
        .condition_value = kRmbPerCoin,
        .cost_num = 1,
        .lang_id = ruleText,
        .reward_list = milestonesAt<PointMilestone>(points, milestones),
        .preview_reward = oneOfEach(preview),
        .JP_reward = allOf(preview)};
}

CapsuleMachine thirdMerge() {
    return stage(833,
                 {.first = {84000040, 60300104, 60390721, 84000040, 84000050, 60300105, 60390724, 2041010},
                  .thenInTurn = {60390725, 84000060}},
                 {84000060, 60390725, 84000050, 60390724, 60303004, 60201010, 60202008, 60300105});
}

CapsuleMachine fourthMerge() {
    return stage(
        834,
        {.first = {102050030, 102050030, 102050040, 104070010, 104080010, 60300105, 60390724, 2061010},
         .thenInTurn = {60215002, 103050080}},
        {103030080, 103010080, 60390713, 104050010, 104060010, 60300105, 60340007, 60360008});
}

CapsuleMachine sixthMerge() {
    CapsuleMachine machine =
        stage(835,
              {.first = {102050030, 102050040, 102050040, 60750014, 60300105, 60306042, 60306043, 2051010},
               .thenInTurn = {60217002, 103050080}},
              {103040080, 103010080, 60202064, 60300605, 60750015, 60750014, 60360008, 60056053});
    machine.JP_reward.insert({60060005, 60300604});  // Marked, though the preview does not show them.
    return machine;
}

StagedActivity<CapsuleMachine> write() {
    // Week 9 is days 57 to 63, and 28 days after day 57 comes day 85, where the cycles take over.
    // Stage 601 has no cycle.
    return {
        {.calendar = {.x_stage_cfg = wholeWeeks({{301, 9}, {401, 9}, {601, 5}}),
                      .x_round_cfg = Cycles{{3, everyFourWeeks(85, {301})}, {4, everyFourWeeks(85, {401})}}},
         .bodies = {{301, thirdMerge()}, {401, fourthMerge()}, {601, sixthMerge()}}}};
}

const Export kExport{kCapsuleMachine, write};

}  // namespace
}  // namespace workbooks::activities
