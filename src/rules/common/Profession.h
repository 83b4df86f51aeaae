#pragma once

#include <array>
#include <optional>

#include "rules/common/Types.h"

namespace rules {

enum class Profession : Int { Any = 0, Warrior = 1, Magic = 2, Priest = 4 };

/// The order of whatever a table gives once per profession.
inline constexpr std::array kProfessions{Profession::Warrior, Profession::Magic, Profession::Priest};

/// The digit that stands for the profession in ids.
constexpr Int codeOf(Profession profession) {
    return static_cast<Int>(profession);
}

/// The profession's index in a per-profession list; `Any` has none.
constexpr std::optional<std::size_t> indexOf(Profession profession) {
    for (std::size_t index = 0; index < kProfessions.size(); ++index) {
        if (kProfessions[index] == profession) return index;
    }
    return std::nullopt;
}

}  // namespace rules
