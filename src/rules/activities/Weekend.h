#pragma once

#include <string>

#include "rules/activities/Calendar.h"
#include "rules/activities/Records.h"

// The weekend activities. Their stages are numbered straight through the merges.
namespace rules::activities {

struct GrandPrizeStages {
    /// The panel, and the id of the help text.
    Int new_index = 0;
    Int activityID = 0;
    Calendar calendar;
    Keyed<std::vector<CountMilestone>> award_cfg;

    TABLE_RECORD(GrandPrizeStages, new_index, activityID, inlined(calendar), award_cfg);
};

struct LuckyGrandPrize {
    GrandPrizeStages stages;

    TABLE_RECORD(LuckyGrandPrize, at<1>(stages));
};

inline constexpr table::HandWritten<LuckyGrandPrize> kLuckyGrandPrize{"ActivityConf_900000269"};

struct RateCategory {
    std::string label;
    /// As "#ff0505".
    std::string color;
    /// Rich text: the contents, then the probability.
    std::string text;

    TABLE_TUPLE(RateCategory, label, color, text);
};

using RateCategories = std::vector<RateCategory>;

/// Its stages have no bodies: the prizes are the server's alone.
struct WeekendDrawStages {
    Int x_cost_itemtype = 0;
    Int x_cost_num = 0;
    Int x_cost_diamond = 0;
    /// The id of the help text.
    Int activityID = 0;
    Calendar calendar;
    /// Images by stage key.
    Keyed<std::string> left_page_title;
    /// By merge count.
    Keyed<RateCategories> rate_conf;

    TABLE_RECORD(WeekendDrawStages, x_cost_itemtype, x_cost_num, x_cost_diamond, activityID,
                 inlined(calendar), left_page_title, rate_conf);
};

struct WeekendDraw {
    WeekendDrawStages stages;

    TABLE_RECORD(WeekendDraw, at<1>(stages));
};

inline constexpr table::HandWritten<WeekendDraw> kWeekendDraw{"ActivityConf_900000270"};

/// What one draw takes: the draw item if the player holds enough of it, else diamonds.
items::ItemAmount drawCost(const WeekendDrawStages& draw, Int drawItemsHeld);

/// The image on the page tab, or null while the draw is closed.
const std::string* pageTitle(const WeekendDrawStages& draw, ServerAge age);

/// The chances to show, or null before the first list. The last list serves all later merges.
const RateCategories* ratesShown(const WeekendDrawStages& draw, Int mergeCount);

}  // namespace rules::activities
