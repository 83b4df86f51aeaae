#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {

// Windows of 24 plain levels, each six above the one before. The first two reach further down.
void addCategory11(BossSheet& sheet) {
    const Ids lowest = join({{1, 13}, range(25, 235, 6)});
    const Since<Opening> opening{{851, onDay(15)}, {884, {.openDay = 15, .merge = {5, 1}}}};

    for (const auto [step, map] : numbered(851, 888)) {
        sheet.add(map, opening[map],
                  {.pos_x = 53,
                   .pos_y = 96,
                   .type = 11,
                   .min_condition = plainLevel(lowest.at(step)),
                   .max_condition = map < 880 ? plainLevel(36 + 6 * step) : kAnyPlainLevel,
                   .suoyin_id = 1201 + step});
    }
    sheet.addTwins(range(851, 888), join({range(2041, 2059), range(2160, 2178)}), 1301);
}

}  // namespace workbooks::boss_maps
