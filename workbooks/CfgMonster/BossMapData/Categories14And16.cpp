#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {

// The one map of category 14 heads the list group. Category 16 has three maps at its level, then climbs two
// rebirths a map.
void addCategories14And16(BossSheet& sheet) {
    sheet.add(718, afterMerge(1),
              {.pos_x = 31, .pos_y = 39, .type = 14, .req_level = atRebirth(24), .suoyin_id = 1401});

    const Ids rebirths = join({{24, 24, 24}, range(36, 98, 2), {kLastRebirth}});
    const Since<MapCell> cell{{1100, {44, 57}}, {1102, {17, 71}}, {1103, {21, 80}}};
    for (const auto [step, map] : numbered(1100, 1135)) {
        const PackedLevel level = atRebirth(rebirths.at(step));
        sheet.add(map, afterMerge(1),
                  {.pos_x = cell[map].x,
                   .pos_y = cell[map].y,
                   .type = 16,
                   .req_level = level,
                   .req_data = map < 1103 ? 0 : 1,
                   .min_condition = level,
                   .spend_type = 3,
                   .spend_num = 15,
                   .suoyin_id = 1402 + step});
    }
    sheet.addDfMaps(1135, range(1136, 1145), 2000);

    sheet.addTwins(join({{718}, range(1100, 1145)}), join({{2002}, range(2450, 2495)}), 1501);
}

}  // namespace workbooks::boss_maps
