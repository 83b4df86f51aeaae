/*
 * Adds 19 maps of type 37 that ask for a rebirth and for progress, then their twins. The last two
 * never open but still get rows, list ids and twins.
 */
#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {

void addCategory37(BossSheet& sheet) {
    const Since rebirth{{1520, 50}, {1521, 60}, {1522, 70}, {1523, 75}, {1524, 80}, {1525, 85}, {1526, 90}};
    // One value for each map, 1 + 6 + 12 of them. The rebirth stays at 90 from map 1526 on, so
    // after it progress alone keeps rising: 60 for map 1526, 80 for map 1527.
    const Ids progress = join({{1}, range(10, 60, 10), range(80, 300, 20)});
    // clang-format off
    const Since<Opening> opening{
        {1520, afterMerge(3, 3)}, {1524, afterMerge(3, 7)}, {1525, afterMerge(3, 15)},
        {1526, afterMerge(3, 30)},
        {1527, afterMerge(4)},    {1529, afterMerge(4, 7)}, {1531, afterMerge(4, 15)},
        {1533, afterMerge(4, 30)},
        {1535, afterMerge(5)},
        {1537, kNever}};
    // clang-format on

    for (const auto [step, map] : numbered(1520, 1538)) {
        sheet.add(map, opening[map],
                  {.pos_x = 92,
                   .pos_y = 28,
                   .type = 37,
                   .req_level = atRebirth(rebirth[map]),
                   .req_data = progress.at(step),
                   .suoyin_id = 3801 + step});
    }
    sheet.addTwins(range(1520, 1538), range(2770, 2788), 3901);
}

}  // namespace workbooks::boss_maps
