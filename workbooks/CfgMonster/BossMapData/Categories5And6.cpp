/*
 * Writes two series of overlapping rebirth windows. Each is built in the same order: the ladder,
 * the ten df maps that copy its last map, and the twins that copy everything before them.
 */
#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {
namespace {

struct Ladder {
    Int category;
    Ids maps;
    MapCell cell;
    Int firstRebirth;
    Int openDay;
    Int listIndex;
};

// Windows of eight rebirths, each two above the one before.
void addLadder(BossSheet& sheet, const Ladder& ladder) {
    for (const auto [step, map] : numbered(ladder.maps)) {
        // Map 901 takes rebirths 14 to 21 and map 902 takes 16 to 23. Near the top atRebirth holds
        // the start at 99: map 944 would begin at 100.
        const Int rebirth = ladder.firstRebirth + 2 * step;
        sheet.add(map, onDay(ladder.openDay),
                  {.pos_x = ladder.cell.x,
                   .pos_y = ladder.cell.y,
                   .type = ladder.category,
                   .min_condition = atRebirth(rebirth),
                   .max_condition = throughRebirth(rebirth + 7),
                   .suoyin_id = ladder.listIndex + step});
    }
}

}  // namespace

// In both categories the ninth df map asks for less than the eighth.
void addCategories5And6(BossSheet& sheet) {
    addLadder(sheet, {.category = 5,
                      .maps = range(901, 944),
                      .cell = {48, 12},
                      .firstRebirth = 14,
                      .openDay = 5,
                      .listIndex = 501});
    // The ladder gives this map 92 + 7 = 99, which throughRebirth turns into no limit. The edit
    // comes before addTwins so that twin 2240 gets the same window.
    sheet.edit(940).max_condition = throughRebirth(98);  // It ends where map 944 begins.
    sheet.addDfMaps(944, join({range(945, 950), range(1951, 1954)}), 1850);
    sheet.addTwins(join({range(901, 950), range(1951, 1954)}), range(2201, 2254), 1101);

    addLadder(sheet, {.category = 6,
                      .maps = range(801, 845),
                      .cell = {63, 67},
                      .firstRebirth = 11,
                      .openDay = 3,
                      .listIndex = 701});
    // Map 845 is step 44 and starts at 11 + 88 = 99, the last rebirth, as a summit should.
    sheet.addDfMaps(845, join({range(846, 850), range(1751, 1755)}), 1850);
    sheet.addTwins(join({range(801, 850), range(1751, 1755)}), range(2101, 2155), 1001);
}

}  // namespace workbooks::boss_maps
