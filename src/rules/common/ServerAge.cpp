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

bool windowMet(Int gate, Int bound, Int value) {
    return lowerGateMet(gate, value) && upperBoundMet(bound, value);
}

bool neverMet(ServerDay mergeGate) {
    return mergeGate.mergeCount == kNeverMergeCount || mergeGate.day == kLastDay;
}

bool mergeGateMet(ServerDay gate, ServerAge age) {
    if (neverMet(gate)) return false;
    return gate.mergeCount == 0 || age.today() >= gate;
}

Int dayCode(ServerDay day) {
    return day.mergeCount * kDayCodesPerMerge + std::min(day.day, kLastDay);
}

ServerDay dayOfCode(Int dayCode) {
    return {dayCode / kDayCodesPerMerge, dayCode % kDayCodesPerMerge};
}

}  // namespace rules
