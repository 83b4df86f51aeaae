#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

/// The best list of a map's class-2 monsters. Before map 1001 it is the list that the series starts from.
DropShow lesserDrops(Int map) {
    const Rises ringTier{.from = 1, .by = 1, .at = {1005, 1008, 1011, 1014, 1020, 1033}};
    const Rises talismanTier{.from = 2, .by = 1, .at = {1001, 1004, 1005, 1009, 1013, 1020, 1030}};
    const Rises gear{
        .from = 20, .by = 20, .at = join({range(1001, 1014), range(1016, 1022, 2), {1026, 1030, 1033}})};
    const Since essenceRank{{1030, 12}, {1031, 13}, {1033, 14}};

    LesserLoot loot{.ringTier = ringTier[map], .talismanTier = talismanTier[map], .gear = gear[map]};
    if (map >= 1030) loot.essenceRank = essenceRank[map];
    return {.drop_show_item = loot.items()};
}

}  // namespace

// A map's first class-2 monsters still drop what the map before did; its two bosses climb the ladder a grade
// a map. Category 21 repeats category 19.
void addCategories19And21(DropSheet& sheet) {
    const Ids maps = range(1001, 1040);

    for (const auto [grade, map] : numbered(maps)) {
        const Int lastLagging = map == 1030 || map == 1033 ? 206 : 203;
        sheet.add(map, serials(200, lastLagging), lesserDrops(map - 1));
        sheet.add(map, serials(lastLagging + 1, 209), lesserDrops(map));
        sheet.add(map, {300, 301}, {.drop_show_item = ladder(grade)});
    }
    for (const Int monster : range(10010204, 10010206)) {
        sheet.edit(monster).drop_show_item.set(1, talisman(2));
    }

    sheet.repeatMaps(maps, 1051);
}

}  // namespace workbooks::drops
