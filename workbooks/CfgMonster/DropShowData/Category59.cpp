/*
 * Gives the five monsters of each map from 1960 to 1980 one shared list, then copies the maps to
 * 3060 to 3080.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

void addCategory59(DropSheet& sheet) {
    constexpr Int kSuit = 125;
    const Ids maps = range(1960, 1980);
    const Ids tiers = join({range(1, 19, 2), range(20, 30)});
    const Rises gear{.from = 720, .by = 20, .at = range(1961, 1973)};

    for (const auto [step, map] : numbered(maps)) {
        // One tier below the first piece, but held at 1 on map 1960, where the subtraction gives
        // 0.
        const Int lesserTier = std::max<Int>(tiers[step] - 1, 1);
        sheet.add(map, serials(200, 204),
                  {.drop_show_item = {plainPiece(kSuit, 1, tiers[step]), plainPiece(kSuit, 2, lesserTier),
                                      helmet(gear[map]), 60021099, 60021096},
                   .drop_rate = 10});
    }
    sheet.repeatMaps(maps, 3060);
}

}  // namespace workbooks::drops
