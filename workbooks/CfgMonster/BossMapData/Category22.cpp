#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {

// The only maps that ask for an entry item. Two rebirths a map; a realm a map up to 28, then one every two.
void addCategory22(BossSheet& sheet) {
    const Rises realm{.from = 3, .by = 1, .at = join({range(952, 976), range(978, 994, 2)})};
    const Ids rebirths = join({range(12, 98, 2), {kLastRebirth}});
    const Since openDay{{951, 1}, {966, 7}, {971, 15}};
    const Since<ServerDay> merge{{951, {}}, {986, {2, 1}}, {991, {2, 8}}, {994, {2, 15}}};

    for (const auto [step, map] : numbered(951, 995)) {
        sheet.add(map, {openDay[map], merge[map]},
                  {.pos_x = 38,
                   .pos_y = 38,
                   .type = 22,
                   .req_level = atRealm(realm[map], rebirths.at(step)),
                   .req_itemtype = 60021044,
                   .req_itemtype_num = 1,
                   .suoyin_id = 2001 + step,
                   .is_reward_map = 0,
                   .active_teleport_id = 2101 + step});
    }
}

}  // namespace workbooks::boss_maps
