/*
 * Builds maps 1400 to 1429 from a rebirth formula, hands ten further ids to addDfMaps and then
 * adds twins. The order matters, because the twins' range takes in those ten maps too.
 */
#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {

// Two rebirths a map.
void addCategory26(BossSheet& sheet) {
    for (const auto [step, map] : numbered(1400, 1429)) {
        const PackedLevel level = atRebirth(42 + 2 * step);
        sheet.add(map, afterMerge(2),
                  {.pos_x = 21,
                   .pos_y = 88,
                   .type = 26,
                   .req_level = level,
                   .min_condition = level,
                   .spend_type = 3,
                   .spend_num = 15,
                   .suoyin_id = 2901 + step});
    }
    sheet.addDfMaps(1429, range(1430, 1439), 1900);

    sheet.addTwins(range(1400, 1439), range(2600, 2639), 3001);
    // Row 2638 is there to edit only once the twins are added. Its original, map 1438, is left as
    // it was.
    sheet.edit(2638).req_min_df_lv = 2000;
}

}  // namespace workbooks::boss_maps
