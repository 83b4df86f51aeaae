/*
 * Builds the login gift bundles of the weeks after the opening and after the first three merges.
 * For a week, a merge function chooses the seven featured items and the companion, loginGift turns
 * them into daily prizes, and section() joins these to a head that carries the merge count and the
 * start day.
 */
#include "handwritten/activities/LoginWeek.h"
#include "handwritten/activities/Materials.h"
#include "handwritten/activities/Sections.h"

namespace workbooks::activities {
namespace {

const Ids kOpeningItems{60161001, 60021031, 60042002, 60041002, 60043002, 60100002, 60017003};

// The head is a copy, so the caller's stays as it was. The start day is derived from begin_time,
// which must therefore be set already.
Section section(Int mergeCount, SectionHead head, const LoginWeek& prizes) {
    head.hfCnt = mergeCount;
    head.hfStartDay = head.begin_time / kSecondsPerDay;
    return {head, loginGift(mergeCount, prizes)};
}

// The one login gift that names neither its day count nor its merge count.
Bundle openWeek3() {
    // Built without section(), so the two merge fields stay unset, and the head gets no day count.
    // The bundle names the open days instead.
    const Section login{duringWeek(3, 1, std::nullopt), loginGift(0, {kOpeningItems, {60290001, 5, 15}})};
    return {DayCount::OpenDays, {{1, login}}};
}

Bundle openWeek4() {
    const LoginWeek prizes{kOpeningItems, {60035101, 5, 15}};
    return {DayCount::OpenDays, {{2, section(0, duringWeek(4, 3, DayCount::OpenDays), prizes)}}};
}

// Takes week 1 or weeks 3 to 5. Week 1 keeps the default multiplier of 5, the later ones use 10.
Bundle firstMerge(Int week) {
    if (week == 1) return {.sections = {{1, section(1, duringWeek(1, 1), {kOpeningItems, materialOf(1)})}}};

    // Weeks 3 to 5 each start one item later.
    const Ids items{60036801, 60371002, 60021031, 60161001, 60044002, 60042002, 60043002, 60041002, 60017003};
    // Seven items are taken from nine, so week 5 starts at the third and ends exactly at the last.
    // A week below 3 or above 5 would read outside the list.
    const auto first = items.begin() + (week - 3);
    const LoginWeek prizes{.featured = Ids(first, first + kDaysPerWeek),
                           .companion = week == 3 ? voucherOf(1) : materialOf(1),
                           .multiplier = 10};
    // Weeks 4 and 5 name the open days at their top level, which their section overrides.
    return {.time_type = week == 3 ? DayCount::MergeDays : DayCount::OpenDays,
            .sections = {{1, section(1, duringWeek(week, week == 5 ? 2 : 1), prizes)}}};
}

Bundle secondMerge(Int week) {
    LoginWeek prizes{{60292002, 60052002, 60161001, 60021031, 60042002, 60043002, 60044002}, materialOf(2)};
    if (week == 3) {
        // The third day gives 60036802 instead of 60161001. Both are given by tens, so the amount
        // stays the same.
        prizes.featured[2] = mergeMaterial(2);
        prizes.companion = voucherOf(2);
    }
    return {.sections = {{1, section(2, duringWeek(week, 1), prizes)}}};
}

Bundle thirdMerge(Int week) {
    // A week without an entry takes the latest one before it: week 2 uses the first list and week
    // 5 the second.
    const Since<Ids> featured{{1, {60098001, 60292002, 60052002, 60161001, 60021031, 60042002, 60043002}},
                              {3, {60700001, 60036803, 60035101, 60098001, 60052002, 60036801, 60036802}}};
    const Since<Companion> companion{
        {1, materialOf(3)}, {3, voucherOf(3)}, {4, {60625001, 1, 2}}, {5, {60120031, 5, 15}}};
    return {.sections = {{1, section(3, duringWeek(week, 1), {featured[week], companion[week]})}}};
}

const Export kExports[]{
    {kOpenWeek3, openWeek3},
    {kOpenWeek4, openWeek4},
    {kMerge1Week1, [] { return firstMerge(1); }},
    {kMerge1Week3, [] { return firstMerge(3); }},
    {kMerge1Week4, [] { return firstMerge(4); }},
    {kMerge1Week5, [] { return firstMerge(5); }},
    {kMerge2Week1, [] { return secondMerge(1); }},
    {kMerge2Week2, [] { return secondMerge(2); }},
    {kMerge2Week3, [] { return secondMerge(3); }},
    {kMerge2Week4, [] { return secondMerge(4); }},
    {kMerge2Week5, [] { return secondMerge(5); }},
    {kMerge3Week1, [] { return thirdMerge(1); }},
    {kMerge3Week2, [] { return thirdMerge(2); }},
    {kMerge3Week3, [] { return thirdMerge(3); }},
    {kMerge3Week4, [] { return thirdMerge(4); }},
    {kMerge3Week5, [] { return thirdMerge(5); }},
};

}  // namespace
}  // namespace workbooks::activities
