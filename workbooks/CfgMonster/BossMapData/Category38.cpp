#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {

// One number is both the progress and the lowest plain level that a map asks for.
void addCategory38(BossSheet& sheet) {
    const Ids asked =
        join({{10, 100, 140}, range(250, 500, 50), range(600, 1000, 100), range(1200, 2000, 200)});
    const Since<Opening> opening{{4050, kFromTheStart}, {4064, afterMerge(5)}};

    for (const auto [step, map] : numbered(4050, 4068)) {
        sheet.add(map, opening[map],
                  {.pos_x = 107,
                   .pos_y = 113,
                   .type = 38,
                   .req_data = asked.at(step),
                   .min_condition = plainLevel(asked.at(step)),
                   .suoyin_id = 4101 + step});
    }
}

}  // namespace workbooks::boss_maps
