/*
 * Adds 21 maps of type 59 that ask for progress and a price but set no level, then their twins.
 */
#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {

void addCategory59(BossSheet& sheet) {
    // Ten values and then eleven make one for each map: 1960 asks for 1, 1969 for 181 and 1970 for
    // 191.
    const Ids progress = join({range(1, 181, 20), range(191, 291, 10)});

    for (const auto [step, map] : numbered(1960, 1980)) {
        sheet.add(map, afterMerge(6, 3),
                  {.pos_x = 10,
                   .pos_y = 27,
                   .type = 59,
                   .req_data = progress.at(step),
                   .spend_type = 6,
                   .spend_num = 100,
                   .suoyin_id = 6101 + step});
    }
    sheet.addTwins(range(1960, 1980), range(3060, 3080), 6201);
}

}  // namespace workbooks::boss_maps
