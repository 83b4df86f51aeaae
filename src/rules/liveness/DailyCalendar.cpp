/*
 * Selects calendar entries in steps: isOffered tests the switch and the merge limits, entriesOn
 * adds the weekday, and entriesRunning narrows that result by time of day. The player's level is
 * not part of this selection, so callers must ask mayJoin separately.
 */
#include "rules/liveness/DailyCalendar.h"

namespace rules::liveness {

bool isOffered(const CalendarEntry& entry, ServerAge age) {
    // mergeDay is used twice, beside mergeCnt in the gate and beside mergeDayMax in the day
    // window, so changing it affects both.
    return entry.activity_open != 0 && mergeGateMet({entry.mergeCnt, entry.mergeDay}, age) &&
           upperBoundMet(entry.mergeCntMax, age.mergeCount) &&
           dayWindowMet(entry.mergeDay, entry.mergeDayMax, age.mergeDay);
}

std::vector<CalendarEntry> entriesOn(Group<CalendarEntry> category, Weekday day, ServerAge age) {
    std::vector<CalendarEntry> entries;
    for (const CalendarEntry& entry : category) {
        if (activities::fallsOn(entry.time_day, day) && isOffered(entry, age)) entries.push_back(entry);
    }
    return entries;
}

std::vector<CalendarEntry> entriesRunning(Group<CalendarEntry> category, Weekday day, TimeOfDay now,
                                          ServerAge age) {
    std::vector<CalendarEntry> entries = entriesOn(category, day, age);
    // Only slots listed for the given day remain here, so a slot of the day before is not carried
    // past midnight.
    std::erase_if(entries, [now](const CalendarEntry& entry) {
        return !activities::inWindow(entry.time_start, entry.time_end, now);
    });
    return entries;
}

bool mayJoin(const CalendarEntry& entry, PackedLevel level) {
    return level >= entry.level_limit;
}

std::vector<items::ItemAmount> prizeOf(const CalendarEntry& entry) {
    return items::parallelItems(entry.prize_item, entry.prize_num);
}

}  // namespace rules::liveness
