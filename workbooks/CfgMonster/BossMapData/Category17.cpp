#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {

// The only maps that ask for entry money. Those of level 3 alone have a cell to enter at.
void addCategory17(BossSheet& sheet) {
    const Ids levels{3, 5, 3, 5, 3, 5, 7, 7};

    for (const auto [step, map] : numbered(2080, 2087)) {
        const MapCell cell = levels.at(step) == 3 ? MapCell{35, 100} : MapCell{};
        sheet.add(map, afterMerge(1, 8),
                  {.pos_x = cell.x,
                   .pos_y = cell.y,
                   .type = 17,
                   .req_level = plainLevel(levels.at(step)),
                   .req_money = 10000,
                   .suoyin_id = 1601 + step,
                   .is_reward_map = 0});
    }
}

}  // namespace workbooks::boss_maps
