#pragma once

#include <optional>

#include "rules/common/Types.h"

namespace rules::text {

inline constexpr Int kLookEffectBase = 100000000;

/// The effect id that stands for the appearance of a look.
constexpr Int lookEffect(Int look) {
    return kLookEffectBase + look;
}

/// What an effect id names.
struct Effect {
    enum class Kind { Numbered, Look };

    Kind kind = Kind::Numbered;
    /// The effect's own number, or the look id.
    Int number = 0;

    bool operator==(const Effect&) const = default;
};

/// None for 0 and for an empty cell.
constexpr std::optional<Effect> resolveEffect(std::optional<Int> effectId) {
    if (!effectId || *effectId <= 0) return std::nullopt;
    if (*effectId < kLookEffectBase) return Effect{Effect::Kind::Numbered, *effectId};
    return Effect{Effect::Kind::Look, *effectId - kLookEffectBase};
}

}  // namespace rules::text
