#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {

// Category 46 climbs a level a map, but for the levels 9 to 14, which have two maps each. Category 47 is six
// equal maps at the same cell, which ask nothing of the player.
void addCategories46And47(BossSheet& sheet) {
    const Rises level{
        .from = 5, .by = 1, .at = join({range(1551, 1553), range(1554, 1564, 2), range(1566, 1578)})};
    for (const auto [step, map] : numbered(1550, 1578)) {
        sheet.add(map, afterMerge(4),
                  {.pos_x = 79,
                   .pos_y = 85,
                   .type = 46,
                   .req_level = plainLevel(level[map]),
                   .req_data = 1 + step,
                   .spend_type = 6,
                   .spend_num = 100,
                   .suoyin_id = 4901 + step});
    }
    sheet.addTwins(range(1550, 1578), range(2950, 2978), 5001);

    for (const auto [step, map] : numbered(2931, 2936)) {
        sheet.add(map, afterMerge(4), {.pos_x = 79, .pos_y = 85, .type = 47, .suoyin_id = 5100 + step});
    }
    sheet.addTwins(range(2931, 2936), range(4031, 4036), 5110);
}

}  // namespace workbooks::boss_maps
