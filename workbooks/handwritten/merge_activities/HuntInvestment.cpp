/*
 * Builds a seven-day investment with a reward for each day. The stages differ in one item of the
 * last day, which write() passes to stage() for 402 and 602, the others taking the default of ten
 * hunt tickets.
 */
#include "handwritten/merge_activities/MergeActivity.h"
#include "rules/merge_activities/StandardActivities.h"

namespace workbooks::activities {
namespace {

constexpr Int kHuntTicket = 60021039;

Investment stage(Reward lastPrize = {kHuntTicket, 10}) {
    Investment investment{.req_chongzhi = 1101,
                          .head_pic = "ui/jpg/open_server_act/act_26_text.png",
                          .des = "投资后每天都可领取极品奖励，7天累计返还8倍收益"};
    // Fills all the days alike; the next two lines then replace the first and the last, so days
    // two to six keep this award. front() and back() need the list filled beforehand.
    investment.days.resize(kDaysPerWeek, {.award = {{kBoundDiamonds, 9800}, {kHuntTicket, 5}}});
    investment.days.front().award = {{kDiamonds, 20000}, {kHuntTicket, 10}};
    investment.days.back().award = {{kBoundDiamonds, 19800}, lastPrize};
    return investment;
}

StagedActivity<Investment> write() {
    return {{.calendar = {.x_stage_cfg = wholeWeeks({{401, 2}, {402, 3}, {501, 2}, {601, 2}, {602, 4}}),
                          .x_round_cfg = Cycles{}},
             .bodies = {{401, stage()},
                        {402, stage({103040060})},
                        {501, stage()},
                        {601, stage()},
                        {602, stage({60750014})}}}};
}

const Export kExport{kHuntInvestment, write};

}  // namespace
}  // namespace workbooks::activities
