#pragma once

#include <vector>

#include "rules/common/ServerAge.h"
#include "rules/common/WorldIds.h"
#include "rules/items/Items.h"

namespace rules::places {

struct DungeonFloor {
    /// The dungeon's id.
    Int id = 0;
    Int mapid = 0;
    /// Map cells as x1, y1, x2, y2 ...
    IntList entrances;
    /// The merge count from which the floor is open.
    Int merge_num = 0;
    /// The first and the last open day.
    Int startDay = 1;
    Int endDay = kForever;
    IntList award;
    IntList amount;

    TABLE_RECORD(DungeonFloor, id, mapid, entrances, merge_num, startDay, endDay, award, amount);
};

/// By dungeon id; a floor's number is its position.
inline constexpr table::TwoLevels<DungeonFloor> FuBenSYMGMap{"FuBenSYMGMap", "CfgClient", &DungeonFloor::id};

struct DungeonFloorId {
    Int dungeon = 0;
    Int number = 0;

    bool operator==(const DungeonFloorId&) const = default;
};

/// The floors that lie on a map, which may be a boss map as well.
std::vector<DungeonFloorId> dungeonFloorsOnMap(const Groups<DungeonFloor>& dungeons, Int mapId);

bool isOpen(const DungeonFloor& floor, ServerAge age);
std::vector<MapCell> entranceCells(const DungeonFloor& floor);
std::vector<items::ItemAmount> awardOf(const DungeonFloor& floor);

}  // namespace rules::places
