/*
 * Writes the drop lists of maps 1520 to 1538 and of their copies. Serials 200 to 204 are filled in
 * two stretches of maps, serial 205 in one pass over both, and the copies are taken once these
 * lists are final. Tiers come from tables keyed by map or by monster type id, which is the map
 * times 10000 plus the serial.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

constexpr Int kSuit = 83;

/// The tier that a map's best bosses reach.
Int tierOf(Int map) {
    // Goes up by two tiers a map to 13 at map 1526, then by one, from 14 at map 1527 to 23 at map
    // 1536.
    return map <= 1526 ? 1 + 2 * (map - 1520) : 14 + (map - 1527);
}

Int ringOf(Int monster) {
    return ring(Rises{.from = 8, .by = 1, .at = {15200205, 15220203, 15240203, 15270203}}[monster]);
}

DropShow shown(IntList items) {
    return {.merge_cnt = 3, .drop_show_item = items, .drop_rate = 10};
}

/// The maps of the third merge improve from boss to boss, so their rises stand at monster type ids.
void addEarlyBosses(DropSheet& sheet) {
    const Ids newMaps = range(15210200, 15260200, 10000);
    // Map 1521 shows tier 2 at serials 200 and 201 and tier 3 from 202; later maps split at 203,
    // ending with 12 and 13 on map 1526.
    const Rises tier{.from = 1, .by = 1, .at = join({newMaps, {15210202}, range(15220203, 15260203, 10000)})};
    const Rises gear{.from = 600, .by = 20, .at = join({newMaps, {15200204, 15210204, 15230203}})};
    const Rises talismanTier{
        .from = 12,
        .by = 1,
        .at = {15200202, 15210200, 15220200, 15220203, 15230200, 15240200, 15240203, 15250203, 15260203}};

    for (const Int map : range(1520, 1526)) {
        for (const Int serial : serials(200, 204)) {
            const Int boss = monsterTypeId(map, serial);
            sheet.add(
                map, {serial},
                shown({plainPiece(kSuit, 1, tier[boss]), plainPiece(kSuit, 2, tier[boss]), helmet(gear[boss]),
                       ringOf(boss), equipment(6, gear[boss]), talisman(talismanTier[boss])}));
        }
    }
}

void addLateBosses(DropSheet& sheet) {
    const Rises firstTier{.from = 14, .by = 1, .at = join({{15280203}, range(15300200, 15360200, 10000)})};
    // Keyed by map, unlike `firstTier`. Map 1535 is left out, so it stays at tier 21 where
    // `tierOf` gives 22.
    const Rises secondTier{.from = 14, .by = 1, .at = join({range(1528, 1534), {1536}})};

    for (const auto [step, map] : numbered(1527, 1536)) {
        for (const Int serial : serials(200, 204)) {
            const Int boss = monsterTypeId(map, serial);
            sheet.add(map, {serial},
                      shown({plainPiece(kSuit, 1, firstTier[boss]), plainPiece(kSuit, 2, secondTier[map]),
                             weapon(810 + 20 * step), ringOf(boss),
                             plainPiece(kSuit, map == 1534 ? 3 : 2, tierOf(map)), 60032201}));
        }
    }
}

void addLastBosses(DropSheet& sheet) {
    // One grade for each of the 17 maps. Both ranges hold 910, so maps 1531 and 1532 share it.
    const Ids gear = join({{630, 670, 710, 730}, range(770, 910, 20), range(910, 990, 20)});

    for (const auto [step, map] : numbered(1520, 1536)) {
        sheet.add(map, {205},
                  shown({60096001, plainPiece(kSuit, 1, tierOf(map) + 1), weapon(gear[step]),
                         ringOf(monsterTypeId(map, 205)), plainPiece(kSuit, 2, tierOf(map)), 60032201}));
    }
    // Three pieces are of the next slot.
    sheet.edit(15330205).drop_show_item.set(4, plainPiece(kSuit, 3, 20));
    sheet.edit(15340205).drop_show_item.set(1, plainPiece(kSuit, 2, 22));
    sheet.edit(15340205).drop_show_item.set(4, plainPiece(kSuit, 3, 21));
}

}  // namespace

void addCategory37(DropSheet& sheet) {
    addEarlyBosses(sheet);
    addLateBosses(sheet);
    addLastBosses(sheet);
    // These copies must come before the wider repeat, which takes in 1537 and 1538 and throws on a
    // map without monsters.
    for (const Int neverOpen : {1537, 1538}) sheet.repeatMap(1536, neverOpen);

    sheet.repeatMaps(range(1520, 1538), 2770);
}

}  // namespace workbooks::drops
