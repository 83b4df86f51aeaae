#include "CfgMonster/DropShowData/Series.h"
#include "CfgMonster/DropShowData/Stages.h"

namespace workbooks::drops {
namespace {

/// The three items of family 33 are the only ones in the table that show stars.
DropShow shown(Int ringItem, Int gear, Int tier, Int stars) {
    return {.drop_show_item = {plainPiece(33, 4, tier), ringItem, weapon(gear), armour(gear),
                               plainPiece(33, 1, tier), plainPiece(33, 2, tier)},
            .drop_show_star = {stars, 0, 0, 0, stars, stars},
            .drop_rate = 10};
}

}  // namespace

// A map spans two stages: the pack drops the first one's loot and the leader the second one's. From map 1168
// on both drop the same equipment, which improves on every map.
void addCategory25(DropSheet& sheet) {
    const Ids maps = range(1150, 1173);
    const Since packTier{{1150, 2}, {1153, 3}, {1157, 4}, {1164, 6}};
    const Since leaderTier{{1150, 2}, {1153, 3}, {1155, 4}, {1157, 5}, {1164, 6}};
    const Rises packStars{.from = 4, .by = 1, .at = join({range(1151, 1160), {1164}})};
    const Rises leaderStars{.from = 5, .by = 1, .at = join({range(1151, 1158), {1160, 1164}})};

    for (const auto [step, map] : numbered(maps)) {
        const auto gear = [map = map](Int stage) {
            return map < 1168 ? stageGear(stage) : 850 + 20 * (map - 1168);
        };
        const Int stage = 13 + 2 * step;
        sheet.add(map, {200, 300}, shown(stageRing(stage), gear(stage), packTier[map], packStars[map]));
        sheet.add(map, {400},
                  shown(stageRing(stage + 1), gear(stage + 1), leaderTier[map], leaderStars[map]));
    }
    sheet.edit(11630400).drop_show_item.set(1, ring(10));  // It keeps the pack's ring.

    sheet.repeatMaps(maps, 2550);
}

}  // namespace workbooks::drops
