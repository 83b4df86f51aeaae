#pragma once

#include <vector>

#include "rules/activities/Times.h"
#include "rules/common/PackedLevel.h"
#include "rules/common/ServerAge.h"
#include "rules/items/Items.h"

// The events that run at fixed times of day on given weekdays.
namespace rules::liveness {

using activities::TimeOfDay;
using activities::Weekday;

/// One time slot of an event. The slots of one event differ only in their id and their times.
struct CalendarEntry {
    /// The calendar category.
    Int type = 0;
    Int id = 0;
    /// Weekday codes.
    IntList time_day;
    TimeOfDay time_start{};
    TimeOfDay time_end{};
    /// The liveness entry for which the event counts.
    Int liveness_id = 0;
    IntList prize_item;
    IntList prize_num;
    /// The non-player character at which the event is joined.
    Text npcname;
    /// Two short jump ids.
    Int jump = 0;
    Int link = 0;
    PackedLevel level_limit{};
    Text name;
    Text outline;
    /// Rich text that names all slots of the event.
    Text time_desc;
    /// The event's rules, as rich text.
    Text desc;
    Text liveness_icons;
    Text activity_icons;
    Int priority = 0;
    Int group = 0;
    Int mergeDay = 0;
    Int mergeCnt = 0;
    Int mergeCntMax = 0;
    Int mergeDayMax = 0;
    Int focusMergeDay = 0;
    Int show_time = 0;
    Int show_state = 0;
    /// 0 takes the entry off the calendar.
    Int activity_open = 1;
    Int check_sys_id = 0;

    TABLE_RECORD(CalendarEntry, type, id, time_day, time_start, time_end, liveness_id, prize_item, prize_num,
                 npcname, jump, link, level_limit, name, outline, time_desc, desc, liveness_icons,
                 activity_icons, priority, group, mergeDay, mergeCnt, mergeCntMax, mergeDayMax, focusMergeDay,
                 show_time, show_state, activity_open, check_sys_id);
};

struct RuleText {
    /// A three-digit rule id, not the id of a time-limited activity.
    Int activity_id = 0;
    /// Rich text; empty for an id without rules.
    Text desc;

    TABLE_RECORD(RuleText, activity_id, desc);
};

/// No event has a settlement record yet, so the key is the only column.
struct Settlement {
    Int id = 0;

    TABLE_RECORD(Settlement, id);
};

/// By calendar category; an entry's position is not its id.
inline constexpr table::TwoLevels<CalendarEntry> ActivityShowData{"ActivityShowData", "CfgLiveness",
                                                                  &CalendarEntry::type};
inline constexpr table::OneLevel<RuleText> ActivityRuleLanguageData{"ActivityRuleLanguageData", "CfgLiveness",
                                                                    &RuleText::activity_id};
inline constexpr table::OneLevel<Settlement> ActivitySettleData{"ActivitySettleData", "CfgLiveness",
                                                                &Settlement::id};

/// Whether the entry is switched on and the server is inside its merge gates. The window of merge days
/// holds anew after each merge that the window of merge counts allows.
bool isOffered(const CalendarEntry& entry, ServerAge age);

/// The offered entries that run on `day`, in position order.
std::vector<CalendarEntry> entriesOn(Group<CalendarEntry> category, Weekday day, ServerAge age);

/// Those of the day's entries that have opened by `now` and have not yet closed.
std::vector<CalendarEntry> entriesRunning(Group<CalendarEntry> category, Weekday day, TimeOfDay now,
                                          ServerAge age);

bool mayJoin(const CalendarEntry& entry, PackedLevel level);
std::vector<items::ItemAmount> prizeOf(const CalendarEntry& entry);

}  // namespace rules::liveness
