#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {

// The one map of category 52 takes the last place of the list group.
void addCategories51And52(BossSheet& sheet) {
    const Ids progress = join({range(1, 5), {7, 9}, range(11, 26), {28, 30}});
    const Since<Opening> opening{{1900, afterMerge(5, 3)}, {1915, afterMerge(6)}};

    for (const auto [step, map] : numbered(1900, 1924)) {
        sheet.add(map, opening[map],
                  {.pos_x = 27,
                   .pos_y = 28,
                   .type = 51,
                   .req_data = progress.at(step),
                   .spend_type = 6,
                   .spend_num = 100,
                   .suoyin_id = 5401 + step});
    }
    sheet.add(1949, afterMerge(5, 3),
              {.pos_x = 67, .pos_y = 80, .type = 52, .req_data = 3, .suoyin_id = 5499});

    // After the fifth merge the twins open three days later.
    sheet.addTwins(join({range(1900, 1924), {1949}}), join({range(3000, 3024), {3049}}), 5501);
    for (const Int map : join({range(3000, 3014), {3049}})) sheet.edit(map).req_merge_days = 6;
}

}  // namespace workbooks::boss_maps
