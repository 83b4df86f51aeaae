/*
 * Spreads twelve families over six maps, two to a map, and adds bosses of mixed families, all at
 * the second merge.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

void addMaps2850To2855(DropSheet& sheet) {
    const auto add = [&](Int map, Int serial, const IntList& items) {
        sheet.add(map, {serial}, {.merge_cnt = 2, .drop_show_item = items, .drop_rate = 10});
    };

    // Step 7, the eighth family, lands on map 2853 as serial 201.
    for (const auto [step, family] : numbered(twelveFamilies())) {
        add(2850 + step / 2, 200 + step % 2, oneFamilyLoot(family, 3));
    }
    for (const Int map : range(2850, 2855)) add(map, 202, mixedFamiliesLoot(4));
    for (const Int map : {2851, 2853}) add(map, 203, mixedFamiliesLoot(6));
}

}  // namespace workbooks::drops
