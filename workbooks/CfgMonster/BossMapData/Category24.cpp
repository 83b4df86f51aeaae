/*
 * Adds four blocks of 43 maps of type 24, then four maps that set neither a level nor a cost. One
 * helper fills the blocks by position, so equal places in two blocks ask for the same level and
 * price.
 */
#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {
namespace {

// Two rebirths a map.
void addBlock(BossSheet& sheet, const Ids& maps, Int listIndex, Opening opening) {
    // Keyed by step, not by map id: 12 for the first two maps of a block, 13 from step 2, 14 from
    // step 4 and 15 from step 6 on.
    const Rises cost{.from = 12, .by = 1, .at = {2, 4, 6}};

    for (const auto [step, map] : numbered(maps)) {
        const PackedLevel level = atRebirth(16 + 2 * step);
        sheet.add(map, opening,
                  {.pos_x = 25,
                   .pos_y = 77,
                   .type = 24,
                   .req_level = level,
                   .min_condition = level,
                   .spend_type = 4,
                   .spend_num = cost[step],
                   .suoyin_id = listIndex + step,
                   .is_reward_map = 0});
    }
}

}  // namespace

void addCategory24(BossSheet& sheet) {
    addBlock(sheet, range(1300, 1342), 2801, afterMerge(1, 0));
    addBlock(sheet, range(2300, 2342), 2201, onDay(8));
    addBlock(sheet, range(2350, 2392), 2301, onDay(8));
    addBlock(sheet, range(2400, 2442), 2401, onDay(8));

    // Four maps are free and open to everyone.
    for (const auto [step, map] : numbered({2005, 2006, 2007, 700})) {
        sheet.add(map, kFromTheStart,
                  {.pos_x = 36, .pos_y = 66, .type = 24, .suoyin_id = 2501 + step, .is_reward_map = 0});
    }
}

}  // namespace workbooks::boss_maps
