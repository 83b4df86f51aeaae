/*
 * Gives each map from 348 to 392 one monster, whose items follow from the map's number alone.
 * Tables of the maps where a value rises yield the lead item, the ring tier and the weapon grade.
 * The list then shortens as the maps go up, from nine items to eight at map 367 and six at map
 * 373.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

IntList itemsOf(Int map) {
    const Rises lead{.from = 60016403, .by = 1, .at = join({range(351, 373, 2), {377, 383, 386}})};
    const Rises ringTier{.from = 1, .by = 1, .at = {351, 354, 357, 360, 363, 367, 371, 377, 383}};
    // Map 386 skips a grade.
    const Rises gear{.from = 90,
                     .by = 20,
                     .at = join({range(349, 370), {372, 373}, range(374, 386, 2), range(386, 392, 2)})};
    // The helmet and the small pieces keep just behind the weapon, but fall back on maps 362 to 372.
    const Since behindWeapon{{348, 10}, {362, 150}, {363, 210}, {367, 30}, {373, 10}};

    const Int grade = gear[map];
    // Map 361 has grade 350 and small pieces of 340; map 363 has 390, but small pieces of only
    // 180.
    const Int small = grade - behindWeapon[map];
    const Int firstRing = ring(ringTier[map]);
    const Int secondRing = firstRing + 10000;

    // From here on the armour, belt and bracelet are gone, and the weapon stands between the two
    // rings.
    if (map >= 373) return {lead[map], 60013002, firstRing, weapon(grade), secondRing, helmet(small)};

    Ids items{lead[map],     60013002,      firstRing,     secondRing,
              weapon(grade), armour(grade), helmet(small), belt(small)};
    if (map <= 366) items.push_back(bracelet(small));
    return items;
}

}  // namespace

void addMaps348To392(DropSheet& sheet) {
    for (const Int map : range(348, 392)) {
        sheet.add(map, {200}, {.drop_show_item = itemsOf(map), .drop_rate = 0});
    }
}

}  // namespace workbooks::drops
