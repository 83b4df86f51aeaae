/*
 * Looks up an activity's priority by its id in a table keyed on that id.
 */
#pragma once

#include "rules/common/Types.h"

namespace rules::activities {

struct ActivityPriority {
    Int activity_id = 0;
    Int priority = 0;

    TABLE_RECORD(ActivityPriority, activity_id, priority);
};

inline constexpr table::OneLevel<ActivityPriority> ActivityPriorityData{"ActivityPriorityData", "CfgTreasure",
                                                                        &ActivityPriority::activity_id};

inline std::optional<Int> priorityOf(const Tables& tables, Int activityId) {
    const std::optional<ActivityPriority> row = tables[ActivityPriorityData].find(activityId);
    // An activity without a row gives none, which callers can tell apart from a row whose priority
    // is 0.
    return row ? std::optional(row->priority) : std::nullopt;
}

}  // namespace rules::activities
