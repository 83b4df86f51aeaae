#pragma once

#include "common/Workbook.h"
#include "rules/activities/Calendar.h"

// The ways in which activities are laid on the calendar.
namespace workbooks::activities {

using namespace rules::activities;

/// A stage of whole weeks of the merge count that its key names.
struct StageWeeks {
    Int key;
    Int firstWeek;
    /// The first week alone if not given, or `kToEnd` of the merge count.
    Int lastWeek = firstWeek;
};

inline constexpr Int kToEnd = -1;

Keyed<StageDays> wholeWeeks(std::initializer_list<StageWeeks> stages);

/// The cycle that plays `stages` for a week each from `beginDay` on, so that each recurs every four weeks.
Cycle everyFourWeeks(Int beginDay, const Ids& stages);

}  // namespace workbooks::activities
