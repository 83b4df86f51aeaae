/*
 * Writes two series of 40 maps through one routine. The place of a map in its series, not its
 * number, decides its opening, its progress and its place in the list, so both series open at the
 * same pace.
 */
#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {
namespace {

struct Ladder {
    Int category;
    Ids maps;
    /// How many maps ask for a progress of 0, of 1, of 2 ...
    Ids mapsPerProgress;
    Int listIndex;
    Int teleport;
};

// The first map asks for a level, and all the others for progress instead.
void addLadder(BossSheet& sheet, const Ladder& ladder) {
    // The counts have to add up to the number of maps, 40 in both series. With 1, 2, 2 the first
    // map gets 0, the next two 1 and the two after them 2.
    const Steps progress{.from = 0, .by = 1, .runs = ladder.mapsPerProgress};
    const Since<Opening> opening{{0, kFromTheStart},  {14, onDay(3)},         {17, onDay(7)},
                                 {20, onDay(10)},     {23, onDay(15)},        {28, onDay(30)},
                                 {32, afterMerge(1)}, {36, afterMerge(1, 15)}};

    for (const auto [step, map] : numbered(ladder.maps)) {
        sheet.add(map, opening[step],
                  {.type = ladder.category,
                   .req_data = progress[step],
                   .suoyin_id = ladder.listIndex + step,
                   .active_teleport_id = ladder.teleport});
    }
    // An exception to a row that the loop has already written, so it has to follow the loop.
    sheet.edit(ladder.maps.front()).req_level = atRebirth(1);
}

}  // namespace

void addCategories19And21(BossSheet& sheet) {
    addLadder(sheet, {.category = 19,
                      .maps = range(1001, 1040),
                      .mapsPerProgress = {1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 1, 6},
                      .listIndex = 1801,
                      .teleport = 2013});
    addLadder(sheet, {.category = 21,
                      .maps = range(1051, 1090),
                      .mapsPerProgress = {1, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4},
                      .listIndex = 1901,
                      .teleport = 2014});
}

}  // namespace workbooks::boss_maps
