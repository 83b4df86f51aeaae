#pragma once

#include <vector>

#include "rules/items/Items.h"

namespace rules::places {

struct TowerFloor {
    /// The floor's number, from 1.
    Int level = 0;
    /// The condition code, which names the value of the player that must reach `req_level`.
    Int req_type = 17;
    Int req_level = 0;
    Int map_id = 0;
    /// The monster type id.
    Int mon_type = 0;
    Int mon_num = 0;
    IntList prize_types;
    IntList prize_nums;
    /// The possible drops. The tower's monsters have no drop display of their own.
    IntList drop_show;
    /// Rich text that says what the floor unlocks, or empty.
    Text unlockStr;

    TABLE_RECORD(TowerFloor, level, req_type, req_level, map_id, mon_type, mon_num, prize_types, prize_nums,
                 drop_show, unlockStr);
};

/// By floor number.
inline constexpr table::OneLevel<TowerFloor> HeavenPassData{"HeavenPassData", "CfgTower", &TowerFloor::level};

constexpr bool isBossFloor(Int floorNumber) {
    return floorNumber % 5 == 0;
}

/// The numbers of the floors that share a map, ascending.
std::vector<Int> towerFloorsOnMap(const Rows<TowerFloor>& floors, Int mapId);

/// `value` is the player's value for the floor's condition code. Reaching the threshold is enough.
bool meetsRequirement(const TowerFloor& floor, Int value);

std::vector<items::ItemAmount> prizesOf(const TowerFloor& floor);

}  // namespace rules::places
