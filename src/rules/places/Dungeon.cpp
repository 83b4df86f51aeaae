#include "rules/places/Dungeon.h"

namespace rules::places {

bool isOpen(const DungeonFloor& floor, ServerAge age) {
    return mergeGateMet({.mergeCount = floor.merge_num}, age) &&
           windowMet(floor.startDay, floor.endDay, age.openDay);
}

std::vector<MapCell> entranceCells(const DungeonFloor& floor) {
    std::vector<MapCell> cells;
    for (std::size_t i = 0; i + 1 < floor.entrances.size(); i += 2) {
        cells.push_back({floor.entrances[i], floor.entrances[i + 1]});
    }
    return cells;
}

std::vector<items::ItemAmount> awardOf(const DungeonFloor& floor) {
    return items::parallelItems(floor.award, floor.amount);
}

}  // namespace rules::places
