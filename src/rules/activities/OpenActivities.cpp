#include "rules/activities/OpenActivities.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "rules/activities/Configurations.h"

namespace rules::activities {
namespace {

/// Any staged table, read without its bodies.
struct CalendarOnly {
    Calendar calendar;

    TABLE_RECORD(CalendarOnly, at<1>(calendar));
};

const Calendar& calendarOf(const Tables& tables, const Configuration& configuration) {
    if (configuration.layout == Layout::SubActivity)
        return tables[table::HandWritten<Calendar>{configuration.name}];
    return tables[table::HandWritten<CalendarOnly>{configuration.name}].calendar;
}

Int activityIdOf(std::string_view name) {
    name.remove_prefix(name.find('_') + 1);
    Int id = 0;
    std::from_chars(name.data(), name.data() + name.size(), id);
    return id;
}

bool standsBefore(const OpenActivity& left, const OpenActivity& right) {
    return std::tuple(!left.sortWeight, left.sortWeight, left.table) <
           std::tuple(!right.sortWeight, right.sortWeight, right.table);
}

}  // namespace

std::vector<OpenActivity> openActivities(const Tables& tables, ServerAge age) {
    std::vector<OpenActivity> open;
    for (const Configuration& configuration : configurations()) {
        const Calendar& calendar = calendarOf(tables, configuration);
        if (const auto stage = openStage(calendar, age)) {
            open.push_back(
                {activityIdOf(configuration.name), configuration.name, stage, sortWeight(calendar, age)});
        }
    }
    std::sort(open.begin(), open.end(), standsBefore);
    return open;
}

}  // namespace rules::activities
