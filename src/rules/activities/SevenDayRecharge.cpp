/*
 * Works in two steps: countedDays reduces the daily recharges to a number, which rowsDue compares
 * with each row's required days.
 */
#include "rules/activities/SevenDayRecharge.h"

#include <algorithm>

namespace rules::activities {

Int countedDays(const RechargeTrack& track, std::span<const Int> dailyRmb) {
    // With a required 30, days of 30, 0 and 45 count as 2.
    return std::count_if(dailyRmb.begin(), dailyRmb.end(), [&](Int rmb) { return rmb >= track.req_rmd; });
}

std::vector<Int> rowsDue(const RechargeTrack& track, Int countedDays, const IdSet& claimed) {
    return milestonesDue(track.rows, &RechargeRow::req_total_days, countedDays, claimed);
}

}  // namespace rules::activities
