#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {
namespace {

/// The maps of one list group, which differ in nothing but their ids and places.
struct Region {
    Int listGroup;
    MapCell cell;
    Opening opening;
    /// The first of forty consecutive maps.
    Int block;
    /// The first of three runs of five maps, ten ids apart.
    Int fives;
};

// clang-format off
constexpr Region kRegions[] = {
    {42, {22, 105}, afterMerge(3, 25), 4100, 4300},
    {43, {18,  92}, afterMerge(3, 25), 4150, 4330},
    {44, {78, 109}, afterMerge(4),     4200, 4360},
    {45, {22, 110}, afterMerge(4),     4250, 4390},
};
// clang-format on

void addMaps(BossSheet& sheet, const Ids& maps, MapCell cell, Opening opening, Int listIndex) {
    for (const auto [step, map] : numbered(maps)) {
        sheet.add(
            map, opening,
            {.pos_x = cell.x, .pos_y = cell.y, .type = 40, .req_data = 100, .suoyin_id = listIndex + step});
    }
}

}  // namespace

void addCategory40(BossSheet& sheet) {
    for (const auto& [listGroup, cell, opening, block, fives] : kRegions) {
        addMaps(sheet, range(block, block + 39), cell, opening, 100 * listGroup + 1);
        // The block's last ten maps never open, but keep their merge day.
        for (const Int map : range(block + 30, block + 39)) {
            sheet.edit(map).req_merge_times = kNeverMergeCount;
        }

        addMaps(sheet,
                join({range(fives, fives + 4), range(fives + 10, fives + 14), range(fives + 20, fives + 24)}),
                cell, opening, 100 * listGroup + 51);
    }
    addMaps(sheet, {4005}, {22, 110}, afterMerge(3, 25), 4600);
}

}  // namespace workbooks::boss_maps
