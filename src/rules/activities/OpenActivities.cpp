/*
 * Evaluates each configuration at a server age and keeps those that have an open stage or a
 * section in force. A configuration without a bundle is judged by its calendar, which also gives
 * its sort weight; one with a bundle is judged by its sections. The kept activities are sorted at
 * the end.
 */
#include "rules/activities/OpenActivities.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "rules/activities/Bundle.h"
#include "rules/activities/Configurations.h"

namespace rules::activities {
namespace {

/// Any staged table, read without its bodies.
struct CalendarOnly {
    Calendar calendar;

    TABLE_RECORD(CalendarOnly, at<1>(calendar));
};

// The layout decides where the calendar lies: a sub-activity's table is read as the calendar
// itself, while other tables hold it under key 1.
const Calendar& calendarOf(const Tables& tables, const Configuration& configuration) {
    if (configuration.layout == Layout::SubActivity) {
        return tables[table::HandWritten<Calendar>{configuration.name}];
    }
    return tables[table::HandWritten<CalendarOnly>{configuration.name}].calendar;
}

// "ActivityConf_900000116_115" gives 900000116, since parsing starts after the first underscore
// and stops at the next. Without digits there, the id stays 0.
Int activityIdOf(std::string_view name) {
    name.remove_prefix(name.find('_') + 1);
    Int id = 0;
    std::from_chars(name.data(), name.data() + name.size(), id);
    return id;
}

OpenActivity stateOf(const Tables& tables, const Configuration& configuration, ServerAge age) {
    OpenActivity activity{.activityId = activityIdOf(configuration.name), .table = configuration.name};
    if (!configuration.bundle) {
        const Calendar& calendar = calendarOf(tables, configuration);
        activity.stage = openStage(calendar, age);
        activity.sortWeight = sortWeight(calendar, age);
        return activity;
    }
    for (const OpenSection& open : sectionsInForce(tables, *configuration.bundle, age)) {
        activity.sections.push_back(open.key);
    }
    // The hub can thus be open with no section in force.
    if (configuration.layout == Layout::Hub) activity.stage = openStage(giftsFromHeaven(tables), age);
    return activity;
}

// The leading flag puts missing weights last; an empty optional alone would compare below every
// number.
bool standsBefore(const OpenActivity& left, const OpenActivity& right) {
    return std::tuple(!left.sortWeight, left.sortWeight, left.table) <
           std::tuple(!right.sortWeight, right.sortWeight, right.table);
}

}  // namespace

std::vector<OpenActivity> openActivities(const Tables& tables, ServerAge age) {
    std::vector<OpenActivity> open;
    for (const Configuration& configuration : configurations()) {
        OpenActivity activity = stateOf(tables, configuration, age);
        if (activity.stage || !activity.sections.empty()) open.push_back(std::move(activity));
    }
    std::sort(open.begin(), open.end(), standsBefore);
    return open;
}

}  // namespace rules::activities
