/*
 * Fills maps 2080 to 2087 from one list builder, raising the ring, talisman, gear and suit tiers
 * from the plain monsters to the last boss. Maps 2080 and 2081 are written once and copied twice,
 * so they must be complete before the copies are made.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

// Three pairs of maps with many plain monsters and a few bosses each, then two maps of the best bosses.
void addCategory17(DropSheet& sheet) {
    // The gear comes in as a finished item, so the caller chooses a helmet or a weapon.
    const auto shown = [](Int ringTier, Int talismanTier, Int gearItem, Int suitTier) -> DropShow {
        return {.drop_show_item = join({{ring(ringTier), talisman(talismanTier), gearItem},
                                        suitPieces(23, {1, 2, 3}, suitTier)})};
    };
    const DropShow plain = shown(5, 10, helmet(280), 1);

    sheet.add(2080, serials(200, 208), plain);
    sheet.add(2080, {209}, shown(7, 13, weapon(370), 2));
    sheet.add(2080, {210}, shown(7, 13, weapon(390), 3));
    sheet.add(2080, {211}, shown(7, 14, weapon(410), 5));

    sheet.add(2081, serials(200, 205), shown(6, 11, helmet(320), 1));
    sheet.add(2081, {206}, shown(8, 15, weapon(430), 4));
    sheet.add(2081, {207}, shown(8, 15, weapon(450), 6));

    sheet.repeatMaps({2080, 2081}, 2082);
    sheet.repeatMaps({2080, 2081}, 2084);

    sheet.add(2086, {200, 201}, shown(8, 16, weapon(470), 7));

    // Only the items are kept, because the three variants differ in description and merge count
    // alone.
    const IntList best = shown(9, 17, weapon(490), 8).drop_show_item;
    sheet.addVariants(2087, {200},
                      {{.desc_type = 569, .drop_show_item = best},
                       {.desc_type = 570, .merge_cnt = 2, .drop_show_item = best},
                       {.desc_type = 571, .merge_cnt = 3, .drop_show_item = best}});
    sheet.add(2087, serials(210, 213), plain);
}

}  // namespace workbooks::drops
