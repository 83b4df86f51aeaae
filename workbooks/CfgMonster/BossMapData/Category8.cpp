#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {

// Windows of realms. A window ends on the first level of its last realm, not on the last.
void addCategory8(BossSheet& sheet) {
    const Ids realms = join({range(3, 11, 2), range(12, 20)});
    const Rises cost{.from = 10, .by = 1, .at = range(234, 238)};

    for (const auto [step, map] : numbered(232, 245)) {
        sheet.add(map, kFromTheStart,
                  {.pos_x = 37,
                   .pos_y = 48,
                   .type = 8,
                   .req_level = atRealm(realms.at(step)),
                   .req_data = 1 + step / 3,
                   .min_condition = atRealm(realms.at(step)),
                   .max_condition = map < 242 ? atRealm(10 + step) : kAnyRealm,
                   .spend_type = 4,
                   .spend_num = cost[map],
                   .suoyin_id = 402 + step});
    }
}

}  // namespace workbooks::boss_maps
