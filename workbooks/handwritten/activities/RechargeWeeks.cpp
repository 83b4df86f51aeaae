/*
 * Builds daily recharge rewards and one investment offer, for a week counted in opening days, a
 * week counted in merge days, and a stage that repeats. Each recharge activity is a lower and a
 * higher prize list passed through one builder, which derives the caption, the showcased item and
 * the day numbers from the list. The order of rows and of entries within the last row therefore
 * carries meaning.
 */
#include "handwritten/activities/Schedule.h"
#include "handwritten/activities/Sections.h"
#include "rules/activities/Permanent.h"

namespace workbooks::activities {
namespace {

/// The six rows of a track. The first entry of the last row is the grand prize.
using TrackPrizes = std::vector<Rewards>;

// The list needs at least one row and its last row at least one reward, since back() and front()
// are undefined on empty vectors.
RechargeTrack withPrizes(RechargeTrack track, const TrackPrizes& prizes) {
    track.sp_txt_show = fmt::format("{}元连充{}天大奖", track.req_rmd, prizes.size());
    track.sp_award_show = {prizes.back().front().itemtype};
    for (const auto [step, days] : numbered(1, std::ssize(prizes))) {
        // Positions start at 0 and days at 1, so prizes[0] is earned after one day in total.
        track.rows.push_back({.index = days, .req_total_days = days, .award = prizes[step]});
    }
    return track;
}

SevenDayRecharge sevenDayRecharge(const TrackPrizes& lower, const TrackPrizes& higher) {
    return {.des = "每日充值达到条件，即可免费领取极品奖励",
            .lower = withPrizes({198, "ops_text_10.png", "ops_text_9.png", "ops_text_2.png"}, lower),
            .higher = withPrizes({588, "ops_text_6.png", "ops_text_5.png", "ops_text_3.png"}, higher)};
}

/// A track of a second week gives the pieces of a series, one a day.
struct SeriesTrack {
    /// Piece n is this id plus n.
    Int series;
    Int grandPrize;
};

// Days 1 to 5 give pieces 1 to 5, so a series of 3103000 gives 3103001 to 3103005, and day 6 leads
// with the grand prize.
SevenDayRecharge ofSeries(SeriesTrack low, SeriesTrack high) {
    TrackPrizes lower;
    TrackPrizes higher;
    for (const Int day : range(1, 5)) {
        lower.push_back({{low.series + day}, {60021039, 3}, {60012005, 5}, {60161002, 200}, {60014006, 1}});
        higher.push_back({{high.series + day}, {60021039, 5}, {60012006, 1}, {60161002, 500}, {60014006, 2}});
    }
    lower.push_back({{low.grandPrize}, {60021039, 5}, {60012006, 1}, {60161002, 200}, {60014006, 1}});
    // Only the higher track gives piece 6. It stands second because withPrizes showcases the first
    // entry.
    higher.push_back({{high.grandPrize},
                      {high.series + 6},
                      {60021039, 10},
                      {60012006, 3},
                      {60161002, 500},
                      {60014006, 2}});
    return sevenDayRecharge(lower, higher);
}

Investment valueInvestment() {
    Investment investment{.req_chongzhi = 1301,
                          .head_pic = "ui/jpg/open_server_act/act_23_text.png",
                          .des = "投资后每日可领取极品奖励，7天共返还14倍"};
    for (const Int day : range(1, 7)) {
        // Rounding up lifts the counts every second day: the rise is 1, 1, 2, 2, 3, 3, 4, so day 1
        // gives 5 and 2 items and day 7 gives 8 and 5.
        const Int rise = Ratio(day, 2).ceiled();
        investment.days.push_back(
            {.award = {{60021041, 4 + rise}, {60012005, 1 + rise}}, .vip_diamond = 0, .diamond = 0});
    }
    // Day 1 exists only once the loop has run. Its 20000 is entered both as a reward and as
    // vip_diamond.
    investment.days[0].award.push_back({items::kBoundDiamonds, 20000});
    investment.days[0].vip_diamond = 20000;
    return investment;
}

Bundle openWeek2() {
    const SevenDayRecharge recharge = ofSeries({3103000, 60201011}, {3144000, 2061010});
    return {DayCount::OpenDays, {{4, {duringWeek(2, 5, DayCount::OpenDays), recharge}}}};
}

Bundle merge1Week2() {
    const SevenDayRecharge recharge = ofSeries({3133000, 60340009}, {3184000, 2051010});
    return {.sections = {{3, {duringWeek(2, 4), valueInvestment()}}, {4, {duringWeek(2, 2), recharge}}}};
}

Permanent<SevenDayRecharge> permanent() {
    // The parentheses make five equal rows, and the sixth is appended with the grand prize in
    // front.
    TrackPrizes lower(
        5, {{items::kBoundDiamonds, 5888}, {60021039, 3}, {60120031, 40}, {60012005, 5}, {60014006, 2}});
    lower.push_back({{60303003}, {60021039, 5}, {60120031, 40}, {60012006, 1}, {60014006, 3}});
    TrackPrizes higher(5, {{60303003}, {60021039, 5}, {60120031, 100}, {60012006, 1}, {60014006, 3}});
    higher.push_back({{60480401}, {60021039, 10}, {60120031, 100}, {60012006, 3}, {60014006, 5}});

    // Week 6 is days 36 to 42, so the cycle begins on the first day of the stage's own week.
    return {.stages = {.x_cfg = {{201, sevenDayRecharge(lower, higher)}},
                       .calendar = {.x_stage_cfg = wholeWeeks({{201, 6}}),
                                    .x_round_cfg = Cycles{{2, withoutRest(36, 7, {201})}}}}};
}

const Export kExports[]{
    {kOpenWeek2, openWeek2}, {kMerge1Week2, merge1Week2}, {kPermanentRecharge, permanent}};

}  // namespace
}  // namespace workbooks::activities
