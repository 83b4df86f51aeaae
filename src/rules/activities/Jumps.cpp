/*
 * Splits decimal ids by division.
 */
#include "rules/activities/Jumps.h"

namespace rules::activities {

std::optional<JumpTarget> splitLongJump(Int jumpId) {
    if (jumpId < 1'000'000 || jumpId > 999'999'999) return std::nullopt;
    // 12000345 gives system 12 and entry 345.
    return JumpTarget{jumpId / 1'000'000, jumpId % 1'000'000};
}

std::optional<JumpTarget> splitShortJump(Int link) {
    if (link > 0 && link < 100) return JumpTarget{.system = link};
    if (link < 10'000 || link > 99'999) return std::nullopt;
    // 12345 gives system 12 and entry 345, without leading zeros.
    return JumpTarget{link / 1000, link % 1000};
}

}  // namespace rules::activities
