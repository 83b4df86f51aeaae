#pragma once

#include "handwritten/activities/Prizes.h"
#include "rules/activities/Bundle.h"

// What the week bundles are put together from.
namespace workbooks::activities {

/// The head of a section that shows in `panel` throughout one week.
inline SectionHead duringWeek(Int week, Int panel, std::optional<DayCount> dayCount = DayCount::MergeDays) {
    return {
        .time_type = dayCount, .new_index = panel, .begin_time = (week - 1) * kDaysPerWeek * kSecondsPerDay};
}

}  // namespace workbooks::activities
