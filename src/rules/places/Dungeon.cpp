/*
 * Reads dungeon floors from the table: where they lie, when they open, where their entrances are
 * and what they award.
 */
#include "rules/places/Dungeon.h"

namespace rules::places {

std::vector<DungeonFloorId> dungeonFloorsOnMap(const Groups<DungeonFloor>& dungeons, Int mapId) {
    std::vector<DungeonFloorId> found;
    for (const Group<DungeonFloor> floors : dungeons) {
        Int number = 0;
        for (const DungeonFloor& floor : floors) {
            // Counts before the map is compared, so floors on other maps keep their numbers. For
            // floors on maps 7, 9 and 7, map 7 yields 1 and 3.
            ++number;
            if (floor.mapid == mapId) found.push_back({floors.key(), number});
        }
    }
    return found;
}

bool isOpen(const DungeonFloor& floor, ServerAge age) {
    return mergeGateMet({.mergeCount = floor.merge_num}, age) &&
           dayWindowMet(floor.startDay, floor.endDay, age.openDay);
}

std::vector<MapCell> entranceCells(const DungeonFloor& floor) {
    std::vector<MapCell> cells;
    // Reads the list in pairs and ignores an odd number at the end. Adding to i, rather than
    // subtracting from the unsigned size, keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 1 < floor.entrances.size(); i += 2) {
        if (const auto cell = givenCell(floor.entrances[i], floor.entrances[i + 1])) cells.push_back(*cell);
    }
    return cells;
}

std::vector<items::ItemAmount> awardOf(const DungeonFloor& floor) {
    return items::parallelItems(floor.award, floor.amount);
}

}  // namespace rules::places
