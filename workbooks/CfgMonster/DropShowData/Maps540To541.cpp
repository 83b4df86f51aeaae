/*
 * Gives two maps a row of monsters from serial 200, one for each weapon grade listed, all at the
 * fourth merge.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

// The suit rises from monster to monster, up to tier 20.
void addMaps540To541(DropSheet& sheet) {
    const auto addMap = [&](Int map, Int firstTier, const Ids& weaponGrades) {
        for (const auto [step, gear] : numbered(weaponGrades)) {
            // On map 540 the seventh monster would reach tier 21 and is held at 20, while its
            // weapon still rises to 970.
            const Int tier = std::min<Int>(firstTier + step, 20);
            sheet.add(
                map, {200 + step},
                {.merge_cnt = 4, .drop_show_item = join({suitPieces(23, {1, 2, 3}, tier), {weapon(gear)}})});
        }
    };
    addMap(540, 15, {790, 810, 850, 870, 910, 930, 970});
    addMap(541, 17, {830, 870, 890, 910, 950, 990});
}

}  // namespace workbooks::drops
