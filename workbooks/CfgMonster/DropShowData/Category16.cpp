/*
 * Fills maps 1100 to 1145, with one list for serials 200 and 300 and another for the leader,
 * serial 400. Up to map 1135 the lists are computed from the stage and a rising suit tier; after
 * that each map's grades and tiers are written out. All the maps are then copied to a twin series,
 * where two leaders are changed.
 */
#include "CfgMonster/DropShowData/Series.h"
#include "CfgMonster/DropShowData/Stages.h"

namespace workbooks::drops {
namespace {

constexpr Int kSuit = 29;

DropShow shown(Int ringItem, Int firstGear, Int secondGear, Int suitTier) {
    return {.drop_show_item = {ringItem, firstGear, secondGear, suitPiece(kSuit, 1, suitTier), 60036703,
                               60036801}};
}

// The gear argument is the weapon grade, and the other equipment sits 10 below it: 850 gives a
// helmet and a necklace of 840.
DropShow withNecklace(Int ringItem, Int gear, Int suitTier) {
    return shown(ringItem, helmet(gear - 10), necklace(gear - 10), suitTier);
}

DropShow withWeapon(Int ringItem, Int gear, Int suitTier) {
    return shown(ringItem, weapon(gear), helmet(gear - 10), suitTier);
}

// The first three maps have no leader. On the others it drops what the pack of the next stage does, but for
// some rings and weapons.
void addPlainMaps(DropSheet& sheet) {
    const Rises suitTier{.from = 1, .by = 1, .at = join({{1101}, range(1103, 1106), range(1108, 1134, 2)})};

    for (const auto [step, map] : numbered(1100, 1135)) {
        const Int stage = 13 + step;
        DropShow pack = withNecklace(stageRing(stage), stageGear(stage), suitTier[map]);
        // These maps swap the two fixed items at the end of the list, indexes 4 and 5 counted from
        // 0, for a second suit piece and a talisman.
        if (map <= 1102) {
            pack.drop_show_item.set(4, suitPiece(kSuit, 2, suitTier[map]));
            pack.drop_show_item.set(5, stageTalisman(stage));
        } else {
            const Int ringStage = map == 1120 || map == 1132 ? stage : stage + 1;
            const Int gearStage = 1104 <= map && map <= 1108 ? stage : stage + 1;
            // Looking up the next map's tier puts the leader ahead only where that map rises: map
            // 1109 has tier 7 for the pack and 8 for the leader, but map 1110 has 8 for both.
            sheet.add(map, {400}, withWeapon(stageRing(ringStage), stageGear(gearStage), suitTier[map + 1]));
        }
        sheet.add(map, {200, 300}, pack);
    }
}

void addLateMaps(DropSheet& sheet) {
    const auto add = [&](Int map, const DropShow& pack, const DropShow& leader) {
        sheet.add(map, {200, 300}, pack);
        sheet.add(map, {400}, leader);
    };
    const Int best = ring(12);

    // clang-format off
    add(1136, withNecklace(best, 850, 20), withWeapon(best, 870, 21));
    add(1137, withNecklace(best, 870, 21), withWeapon(best, 890, 22));
    add(1138, withNecklace(best, 910, 22), withWeapon(best, 930, 23));
    add(1139, withNecklace(best, 930, 23), withWeapon(best, 950, 24));
    add(1140, withWeapon  (best, 950, 24), withWeapon(best, 970, 25));
    add(1141, withWeapon  (best, 950, 24), withWeapon(best, 970, 25));
    add(1142, withWeapon  (best, 970, 25), withWeapon(best, 990, 26));
    add(1143, withWeapon  (best, 970, 25), withWeapon(best, 990, 26));
    // These two never open.
    add(1144, withNecklace(best, 930, 24), withWeapon(best, 930, 25));
    add(1145, withNecklace(best, 930, 25), withWeapon(best, 950, 25));
    // clang-format on
}

}  // namespace

void addCategory16(DropSheet& sheet) {
    addPlainMaps(sheet);
    addLateMaps(sheet);

    // Two of the twin's leaders drop equipment one grade lower.
    sheet.repeatMaps(range(1100, 1145), 2450);
    // The id is the map followed by a four-digit serial, so this is serial 400 on map 2483, the
    // twin of map 1133. The edit has to follow the copy, and it leaves the leader on map 1133 as
    // it was.
    sheet.edit(24830400).drop_show_item = withWeapon(ring(12), 810, 20).drop_show_item;
    sheet.edit(24850400).drop_show_item = withWeapon(ring(12), 830, 20).drop_show_item;
}

}  // namespace workbooks::drops
