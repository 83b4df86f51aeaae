/*
 * Lists the drops shown for the bosses of maps 1710 to 1718. Two helpers fix the make-up of a list
 * and leave tier and gear to the caller; the first four maps are written out and the last five
 * follow a formula. The copy for the twins comes last, so that it takes in the rows added before
 * it.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

constexpr Int kSuit = 108;

// Gear is passed on its own because it does not follow from the tier: tiers 6 and 7 both go with
// 770, and tier 12 goes with 850 here but with 870 for a great boss.
DropShow lesserBoss(Int tier, Int gear, Int ringTier) {
    return {.merge_cnt = 5,
            .drop_show_item = {suitPiece(kSuit, 1, tier), suitPiece(kSuit, 2, tier), weapon(gear), 60036751,
                               60036805, ring(ringTier)}};
}

DropShow greatBoss(Int tier, Int gear, Int mergeCount = 5) {
    return {.merge_cnt = mergeCount,
            .drop_show_item = {60220001, suitPiece(kSuit, 1, tier), suitPiece(kSuit, 2, tier), weapon(gear),
                               60036751, 60036805}};
}

}  // namespace

// The nine maps that open with the fifth merge: four of category 49 and five of category 50.
void addCategories49And50(DropSheet& sheet) {
    // clang-format off
    //        map   serials                tier gear ring
    sheet.add(1710, {200},      lesserBoss( 2,  690, 10));
    sheet.add(1710, {201, 202}, lesserBoss( 3,  710, 10));
    sheet.add(1710, {203, 204}, lesserBoss( 4,  730, 10));
    sheet.add(1710, {205},      lesserBoss( 5,  750, 10));
    sheet.add(1710, {300},      greatBoss(  5,  750));
    sheet.add(1710, {301},      greatBoss(  6,  770));

    sheet.add(1711, {200},      lesserBoss( 5,  750, 11));
    sheet.add(1711, {201},      lesserBoss( 6,  770, 11));
    sheet.add(1711, {202},      lesserBoss( 7,  770, 11));
    sheet.add(1711, {203, 204}, lesserBoss( 8,  790, 11));
    sheet.add(1711, {205},      lesserBoss( 9,  810, 11));
    sheet.add(1711, {300},      greatBoss(  9,  810));
    sheet.add(1711, {301},      greatBoss( 10,  830));

    sheet.add(1712, {200, 201}, lesserBoss(10,  830, 12));
    sheet.add(1712, {202, 203}, lesserBoss(11,  850, 12));
    sheet.add(1712, {204},      lesserBoss(12,  850, 12));
    sheet.add(1712, {300, 301}, greatBoss( 12,  870));
    // clang-format on

    sheet.addVariants(1713, {300}, {greatBoss(13, 890), greatBoss(14, 910, /*mergeCount=*/6)});

    // A great boss shows the tier and gear of the next map's lesser boss: map 1714 ends on tier 14
    // and gear 910, which serial 200 of map 1715 has too. The last map reaches tier 18 and gear
    // 990.
    for (const auto [step, map] : numbered(1714, 1718)) {
        sheet.add(map, {200}, lesserBoss(13 + step, 890 + 20 * step, 12));
        sheet.add(map, {300}, greatBoss(14 + step, 910 + 20 * step));
    }

    sheet.repeatMaps(range(1710, 1718), 2910);
}

}  // namespace workbooks::drops
