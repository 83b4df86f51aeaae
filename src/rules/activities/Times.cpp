/*
 * Decodes and compares times written as digits, and matches weekdays against code lists.
 */
#include "rules/activities/Times.h"

namespace rules::activities {

std::optional<Int> secondsSinceMidnight(TimeOfDay time) {
    // 121000 splits into 12, 10 and 0, which makes 43800 seconds.
    const auto digits = static_cast<Int>(time);
    const Int hours = digits / 10000;
    const Int minutes = digits / 100 % 100;
    const Int seconds = digits % 100;
    if (digits < 0 || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    return (hours * 60 + minutes) * 60 + seconds;
}

// An end at or before the start gives an empty window, so one window cannot run past midnight.
bool inWindow(TimeOfDay start, TimeOfDay end, TimeOfDay now) {
    return start <= now && now < end;
}

bool fallsOn(const IntList& weekdayCodes, Weekday day) {
    for (const Int code : weekdayCodes) {
        if (code == kEveryDay || Weekday{code} == day) return true;
    }
    return false;
}

}  // namespace rules::activities
