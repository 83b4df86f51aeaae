#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {
namespace {

// A realm a map up to 45, where the series rests; its last ten maps go on two to a realm.
void addCategory2(BossSheet& sheet) {
    const Ids maps = join({range(205, 229), range(611, 625), range(650, 659), range(1800, 1809)});
    const Rises realm{.from = 1,
                      .by = 1,
                      .at = join({range(206, 229), range(611, 625), range(650, 654), range(1800, 1808, 2)})};
    // clang-format off
    const Since<Opening> opening{
        {205, kFromTheStart}, {217, onDay(3)}, {220, onDay(7)}, {223, onDay(10)}, {226, onDay(15)},
        {612, onDay(30)},
        {616, afterMerge(1)}, {620, afterMerge(1, 15)}, {624, afterMerge(1, 30)},
        {650, afterMerge(2, kLastDay)},  // These ten never open.
        {1800, afterMerge(4)}};
    // clang-format on

    for (const auto [step, map] : numbered(maps)) {
        sheet.add(
            map, opening[map],
            {.type = 2, .req_level = atRealm(realm[map]), .suoyin_id = 301 + step, .active_teleport_id = 73});
    }
}

// Three levels a map. Only the second to the fifth map ask for progress.
void addCategory18(BossSheet& sheet) {
    const Ids maps = join({range(268, 292), range(631, 645), range(675, 684), range(1850, 1879)});
    // clang-format off
    const Since<Opening> opening{
        {268, kFromTheStart}, {281, onDay(3)}, {284, onDay(7)}, {287, onDay(10)}, {290, onDay(15)},
        {633, onDay(30)},
        {637, afterMerge(1)},  {641, afterMerge(1, 15)},
        {675, afterMerge(2)},  {680, afterMerge(2, 15)},
        {1850, afterMerge(4)}, {1860, afterMerge(4, 15)}, {1865, afterMerge(4, 30)},
        {1870, afterMerge(5)}, {1875, afterMerge(5, 30)}};
    // clang-format on

    for (const auto [step, map] : numbered(maps)) {
        sheet.add(map, opening[map],
                  {.type = 18,
                   .req_level = plainLevel(1 + 3 * step),
                   .req_data = step < 5 ? step : 0,
                   .suoyin_id = 1701 + step,
                   .active_teleport_id = 72});
    }
}

}  // namespace

void addCategories2And18(BossSheet& sheet) {
    addCategory2(sheet);
    addCategory18(sheet);
}

}  // namespace workbooks::boss_maps
