/*
 * Tests day and merge gates against a server's age, giving the reserved values their special
 * meaning, and converts days to and from single numbers.
 */
#include "rules/common/ServerAge.h"

#include <algorithm>

namespace rules {
namespace {

constexpr Int kDayCodesPerMerge = 1000;

}  // namespace

bool lowerGateMet(Int gate, Int value) {
    return gate == 0 || value >= gate;
}

bool upperBoundMet(Int bound, Int value) {
    return bound == 0 || bound == kLastDay || bound == kForever || value <= bound;
}

bool neverMet(Int dayGate) {
    return dayGate == kLastDay;
}

bool dayGateMet(Int gate, Int day) {
    return !neverMet(gate) && lowerGateMet(gate, day);
}

bool dayWindowMet(Int gate, Int bound, Int day) {
    return dayGateMet(gate, day) && upperBoundMet(bound, day);
}

bool neverMet(ServerDay mergeGate) {
    return mergeGate.mergeCount == kNeverMergeCount || neverMet(mergeGate.day);
}

bool mergeGateMet(ServerDay gate, ServerAge age) {
    // Has to come before a count of 0 is let through: count 0 with day 999 stays shut, while count
    // 0 with day 7 is open.
    if (neverMet(gate)) return false;
    return gate.mergeCount == 0 || age.today() >= gate;
}

Int dayCode(ServerDay day) {
    // Count 2, day 15 gives 2015. Count 1, day 99999 gives 1999, not 100999.
    return day.mergeCount * kDayCodesPerMerge + std::min(day.day, kLastDay);
}

ServerDay dayOfCode(Int dayCode) {
    return {dayCode / kDayCodesPerMerge, dayCode % kDayCodesPerMerge};
}

}  // namespace rules
