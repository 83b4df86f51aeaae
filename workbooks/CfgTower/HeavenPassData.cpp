/*
 * Writes the tower's 300 floors from a table of floor groups, one row a floor, then returns to six
 * of them to add an unlock text. A group supplies the requirement and the resource prize, while
 * map, monsters, first prize item and boss drop follow from the floor number. The groups have to
 * join without a gap or an overlap, since nothing here checks them.
 */
#include "common/Markup.h"
#include "common/Workbook.h"
#include "rules/common/WorldIds.h"
#include "rules/places/Tower.h"

namespace workbooks {
namespace {

using namespace rules::places;

/// A run of floors with one requirement. Their resource prize climbs a line, in whole hundreds, and leaps on
/// the last floor.
struct FloorGroup {
    Int first;
    Int last;
    Int requirement;
    Int startPrize;
    Int prizeStep;
    Int lastPrize;

    Int prize(Int floor) const {
        // The last floor leaves the line: floor 10 pays 6448000, where the line would give
        // 6360700.
        if (floor == last) return lastPrize;
        // Rounding happens in units of a hundred: floor 2 has 3956613 on the line, which becomes
        // 39566 hundreds and pays 3956600.
        return 100 * Ratio(startPrize + prizeStep * (floor - first), 100).rounded();
    }
};

// clang-format off
constexpr FloorGroup kGroups[]{
    // floors  req     start    step      last
    {  1,  10,  4,  3656100, 300513,  6448000},
    { 11,  20,  5,  3396300,  74644,  4125500},
    { 21,  30,  6,  4591940, 100920,  5580100},
    { 31,  40,  7,  5817300, 127863,  7072300},
    { 41,  50,  8,  7084600, 155700,  8617000},
    { 51,  60,  9,  9681100, 189613, 11569300},
    { 61,  70, 10, 12406700, 213917, 14568200},
    { 71,  80, 11, 14683700, 358540, 18215700},
    { 81,  90, 12, 18794800, 115900, 20187300},
    { 91, 100, 13, 21933700, 429607, 26269700},
    {101, 120, 14, 13808290,  49991, 15035600},
    {121, 140, 15, 21198130, 111275, 23764900},
    {141, 160, 16, 39687036, 143683, 43266400},
    {161, 180, 17, 43901173, 158938, 47889600},
    {181, 200, 18, 50331100, 264203, 56527900},
    {201, 220, 19, 60251680, 218132, 65805100},
    {221, 240, 20, 62466700, 226154, 68265100},
    {241, 260, 21, 64843302, 234759, 70904100},
    {261, 280, 22, 78215621, 283170, 85575800},
    {281, 300, 23, 81337580, 294473, 89042000},
};
// clang-format on

// Ten floors share a map, and every hundred floors walk the same ten maps with monsters of their own.
TowerFloor towerFloor(Int floor, const FloorGroup& group) {
    // One count for each place within ten floors, to which every ten floors climbed add 3: floor
    // 25 has step 4 and decade 2, so it gives 12 + 6 = 18.
    const Ids firstItemCounts{8, 9, 9, 9, 12, 10, 10, 10, 11, 13};
    const Since<> bossDrop{{5, 31010010}, {75, 31010020}, {185, 32010020}};

    // Counting from floor - 1 keeps a round floor with the ones below it: floor 100 is the last
    // step on map 610 with monster number 10, and floor 101 starts again on map 601 with number
    // 101.
    const Int hundred = (floor - 1) / 100;
    const Int decade = (floor - 1) / 10;
    const Int step = (floor - 1) % 10;
    const Int map = 601 + decade % 10;
    return {.req_level = group.requirement,
            .map_id = map,
            .mon_type = monsterTypeId(map, 100 * hundred + step + 1),
            .mon_num = isBossFloor(floor) ? 1 : 10,
            .prize_types = {60371001, 7, 27},
            .prize_nums = {firstItemCounts[step] + 3 * decade, group.prize(floor), group.prize(floor)},
            .drop_show = isBossFloor(floor) ? IntList{bossDrop[floor]} : IntList{}};
}

void write(RowSheet<TowerFloor>& sheet) {
    for (const FloorGroup& group : kGroups) {
        for (const Int floor : range(group.first, group.last)) sheet.add(floor, towerFloor(floor, group));
    }

    const Keyed<std::string> unlocks{{5, "战纹青龙"},  {10, "战纹白虎"}, {15, "战纹朱雀"},
                                     {20, "战纹玄武"}, {25, "战纹麒麟"}, {30, "战纹鲲鹏"}};
    for (const auto& [floor, name] : unlocks) {
        // Changes rows that the loop above has added, so it has to come after it.
        sheet.edit(floor).unlockStr = "解锁" + highlight(name);
    }
}

const Export kExport{HeavenPassData, write};

}  // namespace
}  // namespace workbooks
