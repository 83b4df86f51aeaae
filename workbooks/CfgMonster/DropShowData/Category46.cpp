/*
 * Writes four monsters a map for maps 1550 to 1578, from tables keyed by map, then copies them all
 * to maps 2950 to 2978.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

void addCategory46(DropSheet& sheet) {
    constexpr Int kSuit = 105;
    const Ids maps = range(1550, 1578);
    const Rises tier{.from = 2, .by = 1, .at = join({range(1551, 1555), {1557, 1559}, range(1561, 1578)})};
    // Runs one or two tiers ahead of `tier`: map 1555 has 8 against 7, map 1556 has 9 against 7.
    const Rises lastBossTier{
        .from = 3, .by = 1, .at = join({range(1551, 1556), {1558, 1560}, range(1562, 1578)})};
    // Rises on odd maps only, so looking up map 1579 for the last boss of 1578 still gives 910.
    const Rises gear{.from = 630, .by = 20, .at = range(1551, 1577, 2)};

    for (const Int map : maps) {
        const Int secondItem = suitPiece(kSuit, 2, tier[map]);
        sheet.add(map, serials(200, 202),
                  {.merge_cnt = 2,
                   .drop_show_item = {suitPiece(kSuit, 1, tier[map]), secondItem, helmet(gear[map] - 10),
                                      60330016}});
        // The last boss drops the next map's weapon.
        sheet.add(map, {203},
                  {.merge_cnt = 2,
                   .drop_show_item = {60209006, suitPiece(kSuit, 1, lastBossTier[map]), weapon(gear[map + 1]),
                                      secondItem, helmet(gear[map] - 10), 60330016}});
    }
    sheet.repeatMaps(maps, 2950);
}

}  // namespace workbooks::drops
