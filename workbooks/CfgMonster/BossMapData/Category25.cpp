/*
 * Adds 24 maps of type 25 whose realm, progress and list id follow from their place in the range,
 * then their twins.
 */
#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {

void addCategory25(BossSheet& sheet) {
    // Fourteen realms and then ten, one for each map. Map 1164 is the first of the second run,
    // with realm 41, and also where the opening changes.
    const Ids realms = join({range(14, 40, 2), range(41, 50)});
    const Since<Opening> opening{{1150, afterMerge(1, 0)}, {1164, afterMerge(4)}, {1169, afterMerge(5)}};

    for (const auto [step, map] : numbered(1150, 1173)) {
        sheet.add(map, opening[map],
                  {.pos_x = 80,
                   .pos_y = 85,
                   .type = 25,
                   .req_level = atRealm(realms.at(step)),
                   .req_data = step,
                   .suoyin_id = 2601 + step});
    }
    sheet.addTwins(range(1150, 1173), range(2550, 2573), 2701);
}

}  // namespace workbooks::boss_maps
