/*
 * Adds 48 maps of type 3, with level bounds worked out from the step, and opening days and prices
 * looked up by map id.
 */
#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {

// Windows of ten rebirths, each two above the one before.
void addCategory3(BossSheet& sheet) {
    const Since openDay{{753, 0}, {765, 3}, {768, 7}, {771, 10}, {774, 15}, {779, 30}};
    // From map 762 on this is the day on which the next group opens: maps 765 to 767 open on day 3
    // and get 7, the day of map 768. The last group, from 779, gets 0.
    const Since nextOpenDay{{753, 0}, {762, 3}, {765, 7}, {768, 10}, {771, 15}, {774, 30}, {779, 0}};
    const Rises cost{.from = 10, .by = 1, .at = range(756, 764, 2)};

    for (const auto [step, map] : numbered(753, 800)) {
        // Map 753 takes rebirths 6 to 15 and map 754 takes 8 to 17.
        const Int rebirth = 6 + 2 * step;
        sheet.add(map, onDay(openDay[map]),
                  {.pos_x = 47,
                   .pos_y = 50,
                   .type = 3,
                   .req_level = atRebirth(rebirth),
                   .min_condition = atRebirth(rebirth),
                   .max_condition = throughRebirth(rebirth + 9),
                   .max_open = nextOpenDay[map],
                   .spend_type = 4,
                   .spend_num = cost[map],
                   .suoyin_id = 603 + step});
    }
}

}  // namespace workbooks::boss_maps
