/*
 * Decides which numbered sections of a week bundle are in force for a server's age, and on which
 * day of its window each one stands. The age is first turned into a day by the section's own way
 * of counting, or else the bundle's, and that day is then tested against the window.
 */
#include "rules/activities/Bundle.h"

namespace rules::activities {
namespace {

/// None before the first merge for a count of merge days, and for a count that this client does not know.
std::optional<Int> dayIn(DayCount count, ServerAge age) {
    if (count == DayCount::OpenDays) return age.openDay;
    if (count == DayCount::MergeDays && age.mergeCount > 0) return age.mergeDay;
    return std::nullopt;
}

std::optional<Int> dayOfWindow(const SectionHead& head, DayCount bundleCount, ServerAge age) {
    const std::optional<Int> today = dayIn(head.time_type.value_or(bundleCount), age);
    const Int daysBefore = head.begin_time / kSecondsPerDay;
    // With two days before the window and a length of three, days 3 to 5 pass, and day 4 is
    // returned as 2.
    if (!today || *today <= daysBefore || *today > daysBefore + head.activity_time / kSecondsPerDay) {
        return std::nullopt;
    }
    return *today - daysBefore;
}

}  // namespace

const GiftsFromHeaven& giftsFromHeaven(const Tables& tables) {
    return tables[kOpenServerHub].gifts;
}

const PanelTexts* buyOneGetOneTexts(const Tables& tables) {
    for (const auto& [key, section] : tables[kOpenWeek1].sections) {
        if (const PanelTexts* texts = bodyAs<PanelTexts>(section)) return texts;
    }
    return nullptr;
}

std::vector<OpenSection> sectionsInForce(const Tables& tables, const BundleTable& table, ServerAge age) {
    const Bundle& bundle = tables[table];
    std::vector<OpenSection> open;
    for (const auto& [key, section] : bundle.sections) {
        // A section's own count goes before the table's. With neither, the section serves any
        // merge count.
        const std::optional<Int> served = section.head.hfCnt ? section.head.hfCnt : table.mergeCount;
        if (key == table.switchedOff || bodyAs<PanelTexts>(section)) continue;
        if (served && served != age.mergeCount) continue;
        if (const auto day = dayOfWindow(section.head, bundle.time_type, age)) {
            // The pointer leads into the loaded tables, so the result must not outlive them.
            open.push_back({key, *day, &section});
        }
    }
    return open;
}

std::vector<Int> panelsOf(const Section& section) {
    std::vector<Int> panels;
    if (section.head.new_index) panels.push_back(*section.head.new_index);
    if (section.head.new_index2) panels.push_back(*section.head.new_index2);
    return panels;
}

}  // namespace rules::activities
