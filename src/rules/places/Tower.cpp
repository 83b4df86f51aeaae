/*
 * Answers which floors share a map, whether a value reaches a floor's threshold, and what a
 * floor's prizes are.
 */
#include "rules/places/Tower.h"

#include "rules/common/ServerAge.h"

namespace rules::places {

std::vector<Int> towerFloorsOnMap(const Rows<TowerFloor>& floors, Int mapId) {
    std::vector<Int> numbers;
    for (const TowerFloor& floor : floors) {
        if (floor.map_id == mapId) numbers.push_back(floor.level);
    }
    return numbers;
}

// `req_type` is not read here, so the caller must pass the value that belongs to it.
bool meetsRequirement(const TowerFloor& floor, Int value) {
    return lowerGateMet(floor.req_level, value);
}

std::vector<items::ItemAmount> prizesOf(const TowerFloor& floor) {
    return items::parallelItems(floor.prize_types, floor.prize_nums);
}

}  // namespace rules::places
