/*
 * Gives each of five maps one monster with a shared list, in which only the weapon and helmet
 * improve.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

void addMaps570To574(DropSheet& sheet) {
    // Map 570 has grade 790, maps 571 and 572 have 810, and the last two have 830.
    const Rises gear{.from = 790, .by = 20, .at = {571, 573}};
    for (const Int map : range(570, 574)) {
        sheet.add(map, {200},
                  {.drop_show_item = {60016419, 60013002, ring(10), weapon(gear[map]), 4020100,
                                      helmet(gear[map] - 10)},
                   .drop_rate = 0});
    }
}

}  // namespace workbooks::drops
