#pragma once

#include "rules/common/Types.h"

namespace rules {

/// A player's three levels as one number, A x 1000000 + B x 10000 + C, compared as that number. A plain
/// level is a packed level whose A and B are 0.
enum class PackedLevel : Int {};

struct LevelParts {
    /// A, which weighs most.
    Int realm = 0;
    /// B, from 0 to 99.
    Int rebirth = 0;
    /// C, the plain level, from 0 to 9999.
    Int level = 0;

    bool operator==(const LevelParts&) const = default;
};

constexpr PackedLevel packLevel(LevelParts parts) {
    return PackedLevel{parts.realm * 1000000 + parts.rebirth * 10000 + parts.level};
}

constexpr LevelParts unpackLevel(PackedLevel packed) {
    const auto number = static_cast<Int>(packed);
    return {.realm = number / 1000000, .rebirth = number / 10000 % 100, .level = number % 10000};
}

}  // namespace rules
