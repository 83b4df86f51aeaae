/*
 * Lists the drops shown on maps 1790 to 1798. Two thin helpers choose a pair of equipment pieces,
 * and a third puts them between the suit pieces and the fixed items. The first four maps are
 * written out, the last five computed, and the whole set is then copied to the twins.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

constexpr Int kSuit = 123;

DropShow shown(Int tier, Int firstPiece, Int secondPiece) {
    return {.merge_cnt = 5,
            .drop_show_item = {suitPiece(kSuit, 1, tier), suitPiece(kSuit, 2, tier), firstPiece, secondPiece,
                               60036761, 60036806}};
}

// Helmet and belt take the grade as given, with no ten taken off on the way, so the table below
// holds the final number.
DropShow lesserBoss(Int tier, Int gear) {
    return shown(tier, helmet(gear), belt(gear));
}

DropShow greatBoss(Int tier, Int gear) {
    return shown(tier, weapon(gear), armour(gear));
}

}  // namespace

// The nine maps that open with the sixth merge: three of category 55, one of 56 and five of 57.
void addCategories55To57(DropSheet& sheet) {
    // clang-format off
    //        map   serials                tier gear
    sheet.add(1790, {200, 201}, lesserBoss( 2,  700));
    sheet.add(1790, {202, 203}, lesserBoss( 3,  720));
    sheet.add(1790, {204, 205}, lesserBoss( 4,  740));
    sheet.add(1790, {300},      greatBoss(  5,  750));

    sheet.add(1791, {200},      lesserBoss( 5,  760));
    sheet.add(1791, {201},      lesserBoss( 6,  760));
    sheet.add(1791, {202, 203}, lesserBoss( 7,  780));
    sheet.add(1791, {204, 205}, lesserBoss( 8,  800));
    sheet.add(1791, {300},      greatBoss(  9,  830));

    sheet.add(1792, {200},      lesserBoss( 9,  820));
    sheet.add(1792, {201, 202}, lesserBoss(10,  840));
    sheet.add(1792, {203, 204}, lesserBoss(11,  860));
    sheet.add(1792, {300},      greatBoss( 12,  870));

    sheet.add(1793, {300},      greatBoss( 13,  930));
    // clang-format on

    const Rises gear{.from = 930, .by = 20, .at = range(1795, 1797)};
    // Both bosses of a map show the same list. The tier goes on to 17 at map 1798, but the gear
    // rises for the last time at map 1797, from 970 to 990.
    for (const auto [step, map] : numbered(1794, 1798)) {
        sheet.add(map, {200, 300}, greatBoss(13 + step, gear[map]));
    }

    sheet.repeatMaps(range(1790, 1798), 2919);
}

}  // namespace workbooks::drops
