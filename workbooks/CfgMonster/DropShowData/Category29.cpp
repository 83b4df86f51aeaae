/*
 * Fills maps 1450 to 1476, where serials 200 to 202 share one list and serial 203 looks a map
 * ahead for its best items. Suit tier, gear and ring are all worked out from the map number, and
 * the gear follows the suit tier. The series is then copied to maps 2700 to 2726.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

constexpr Int kSuit = 40;

/// The maps that open with the fourth merge lay their lists out differently.
constexpr Int kFirstLateMap = 1466;

Int tierOf(Int map) {
    return Rises{.from = 1, .by = 1, .at = join({range(1451, 1462), range(1464, 1476, 2)})}[map];
}

// Map 1451 has tier 2 and so grade 590; map 1450 is set apart, as its tier 1 would give 570.
Int gearOf(Int map) {
    return map == 1450 ? 550 : 550 + 20 * tierOf(map);
}

Int ringOf(Int map) {
    return ring(Rises{.from = 8, .by = 1, .at = range(1453, 1462, 3)}[map]);
}

IntList bossItems(Int map) {
    const Int tier = tierOf(map);
    const Int gear = gearOf(map);
    if (map >= kFirstLateMap) {
        return {suitPiece(kSuit, 3, tier), suitPiece(kSuit, 1, tier), weapon(gear), ringOf(map),
                suitPiece(kSuit, 3, tier), helmet(gear - 10)};
    }
    const Rises talismanTier{
        .from = 11, .by = 1, .at = join({{1451, 1452}, range(1454, 1461), {1463, 1465}})};
    return {suitPiece(kSuit, 3, tier), suitPiece(kSuit, 4, tier), ringOf(map),
            helmet(gear - 10),         necklace(gear - 10),       suitPiece(8, 5, talismanTier[map])};
}

/// A map's last boss shows the next map's best items; on the late maps, its lesser ones too.
IntList lastBossItems(Int map) {
    // On the last three of these maps, taking 20 off brings the weapon back to the map's own
    // grade: map 1465 shows 830, not 850.
    const bool gearLags = map == 1450 || map == 1465 || map == 1473 || map == 1475;
    const Int gear = gearOf(map + 1) - (gearLags ? 20 : 0);
    // On map 1463 slot 1 has tier 14 and the weapon 830, while slot 3 has tier 13 and the helmet
    // 800.
    const Int lesserTier = tierOf(map < kFirstLateMap ? map : map + 1);
    const Int lesserGear = map < kFirstLateMap ? gearOf(map) : gear;
    return {60206003,    suitPiece(kSuit, 1, tierOf(map + 1)), weapon(gear),
            ringOf(map), suitPiece(kSuit, 3, lesserTier),      helmet(lesserGear - 10)};
}

}  // namespace

void addCategory29(DropSheet& sheet) {
    const Ids maps = range(1450, 1476);
    for (const Int map : maps) {
        sheet.add(map, serials(200, 202), {.drop_show_item = bossItems(map), .drop_rate = 10});
        sheet.add(map, {203}, {.drop_show_item = lastBossItems(map), .drop_rate = 10});
    }
    sheet.repeatMaps(maps, 2700);
}

}  // namespace workbooks::drops
