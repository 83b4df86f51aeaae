#pragma once

#include <span>
#include <string>

#include "rules/activities/Records.h"

namespace rules::activities {

struct RechargeRow {
    Int index = 0;
    Int req_total_days = 0;
    Rewards award;

    TABLE_RECORD(RechargeRow, index, req_total_days, award);
};

/// Prizes by the number of days on which the player has recharged the track's amount.
struct RechargeTrack {
    /// The daily amount in RMB.
    Int req_rmd = 0;
    /// The title image of the selected and of the normal button.
    std::string title_show_s;
    std::string title_show_n;
    std::string price_num_pic;
    /// The grand prize and its label.
    std::string sp_txt_show;
    DisplayEntry sp_award_show;
    std::vector<RechargeRow> rows;

    TABLE_RECORD(RechargeTrack, req_rmd, title_show_s, title_show_n, price_num_pic, sp_txt_show,
                 sp_award_show, inlined(rows));
};

struct SevenDayRecharge {
    std::string des;
    RechargeTrack lower;
    RechargeTrack higher;

    TABLE_RECORD(SevenDayRecharge, des, at<1>(lower), at<2>(higher));
};

/// The days of a run that count for the track, given each day's recharge. They need not follow one another,
/// and a day counts for every track whose amount it reaches.
Int countedDays(const RechargeTrack& track, std::span<const Int> dailyRmb);

/// The positions of the rows that may be claimed.
std::vector<Int> rowsDue(const RechargeTrack& track, Int countedDays, const IdSet& claimed = {});

}  // namespace rules::activities
