/*
 * Fills map 2860 with three bands of monsters, from serials 200, 210 and 220, on the loot of
 * categories 23, 14 and 28.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

void addMap2860(DropSheet& sheet) {
    const auto add = [&](const Ids& monsters, const IntList& items) {
        sheet.add(2860, monsters, {.drop_show_item = items, .drop_rate = 10});
    };

    // Step 2, for example, is serial 202 with grade 650, ring 9 and talisman 14.
    for (const auto [step, gear] : numbered({470, 570, 650, 690})) {
        add({200 + step}, category23Loot({gear, 7 + step, 10 + 2 * step}));
    }
    add(serials(210, 212), category14Loot({670, 10, 16}));
    for (const Int slot : range(1, 5)) add({219 + slot}, category28Loot(slot, 10, 10, 690));
}

}  // namespace workbooks::drops
