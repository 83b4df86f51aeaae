#pragma once

#include <optional>

#include "rules/common/Types.h"

// A jump id leads into the window of a game system. The whole id is the key of the jump table, so an id that
// has neither form below is still a jump.
namespace rules::activities {

struct JumpTarget {
    Int system = 0;
    Int entry = 0;

    bool operator==(const JumpTarget&) const = default;
};

/// The parts of a `jump_id` of 7 to 9 digits, whose last six are the entry.
std::optional<JumpTarget> splitLongJump(Int jumpId);

/// The parts of a `link` of 5 digits, whose last three are the entry. A number below 100 is a system alone.
std::optional<JumpTarget> splitShortJump(Int link);

}  // namespace rules::activities
