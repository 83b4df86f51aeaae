#include "common/Workbook.h"
#include "rules/places/Dungeon.h"

namespace workbooks {
namespace {

using namespace rules::places;

// One dungeon of ten floors. The last two give no award, and the last has no entrances.
void write(GroupSheet<DungeonFloor>& sheet) {
    const Ids awardCounts{2, 4, 4, 4, 4, 5, 6, 7};

    std::vector<DungeonFloor> floors;
    for (const auto [step, map] : numbered(656, 665)) {
        floors.push_back({.mapid = map, .entrances = {21, 25, 25, 21, 21, 29, 29, 21}});
        if (step < std::ssize(awardCounts)) {
            floors.back().award = {60042001};
            floors.back().amount = {awardCounts[step]};
        }
    }
    floors.back().entrances = {};
    sheet.add(1, floors);
}

const Export kExport{FuBenSYMGMap, write};

}  // namespace
}  // namespace workbooks
