#pragma once

#include <optional>

#include "rules/common/Types.h"

namespace rules {

/// A cell of a map. Tables write (0, 0) where none is given.
struct MapCell {
    Int x = 0;
    Int y = 0;

    TABLE_TUPLE(MapCell, x, y);
};

constexpr std::optional<MapCell> givenCell(Int x, Int y) {
    if (x == 0 && y == 0) return std::nullopt;
    return MapCell{x, y};
}

inline constexpr Int kSerialsPerMap = 10000;

constexpr Int monsterTypeId(Int mapId, Int serial) {
    return mapId * kSerialsPerMap + serial;
}

struct MonsterTypeParts {
    Int mapId = 0;
    Int serial = 0;
    /// The serial's hundreds, which group the monsters of a map.
    Int monsterClass = 0;
    Int runningNumber = 0;

    bool operator==(const MonsterTypeParts&) const = default;
};

constexpr MonsterTypeParts splitMonsterType(Int monsterType) {
    const Int serial = monsterType % kSerialsPerMap;
    return {monsterType / kSerialsPerMap, serial, serial / 100, serial % 100};
}

}  // namespace rules
