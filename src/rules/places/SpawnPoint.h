#pragma once

#include <optional>
#include <vector>

#include "rules/common/WorldIds.h"
#include "rules/drops/DropShow.h"

namespace rules::places {

/// How a map marks a spawn point.
enum class Marker : Int { Boss = 2, Monster = 3, Overlord = 4 };

struct SpawnPoint {
    Int mapid = 0;
    /// The monster type id.
    Int monsterId = 0;
    Int x = 0;
    Int y = 0;
    /// The monster's name.
    Text name;
    Marker type = Marker::Boss;
    /// A colour index.
    std::optional<Int> color;

    MapCell cell() const { return {x, y}; }

    TABLE_RECORD(SpawnPoint, mapid, monsterId, x, y, name, type, groupWide(color));
};

/// By map id; a map's points ascend by monster.
inline constexpr table::TwoLevels<SpawnPoint> BossPosition{"BossPosition", "CfgClient", &SpawnPoint::mapid};

std::vector<SpawnPoint> pointsOfMonster(const Groups<SpawnPoint>& points, Int monsterType);

/// The drop display of the point's monster at `age`. A point without one is shown all the same.
std::optional<drops::DropShow> dropDisplayOf(const SpawnPoint& point, const Groups<drops::DropShow>& displays,
                                             ServerAge age);

}  // namespace rules::places
