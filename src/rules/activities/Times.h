#pragma once

#include <optional>

#include "rules/common/Types.h"

namespace rules::activities {

inline constexpr Int kSecondsPerDay = 86400;

/// A time as the tables write it, HHMMSS: 121000 is 12:10:00. Compares as the times do.
enum class TimeOfDay : Int {};

/// None for a number that is no time, such as 126000 or 240000.
std::optional<Int> secondsSinceMidnight(TimeOfDay time);

/// A window holds its start but not its end: 120000 to 121000 lasts ten minutes.
bool inWindow(TimeOfDay start, TimeOfDay end, TimeOfDay now);

enum class Weekday : Int { Monday = 1, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

/// Stands for all seven in a list of weekday codes.
inline constexpr Int kEveryDay = 8;

bool fallsOn(const IntList& weekdayCodes, Weekday day);

}  // namespace rules::activities
