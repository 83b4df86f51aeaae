/*
 * Writes three maps directly, with the monsters' serials spelled out for each.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

// Maps that belong to no series and show one list each.
void addLoneMaps(DropSheet& sheet) {
    // The step of 100 picks five monsters, 200, 300 and so on to 600. Family 98's first five
    // slots, at tier 8, come before the other items.
    sheet.add(515, range(200, 600, 100),
              {.drop_show_item = join({plainPieces(98, range(1, 5), 8), {weapon(290), ring(4), 8054080}}),
               .drop_rate = 10});

    sheet.add(599, {1},
              {.drop_show_item = {60016403, 60013002, ring(1), 4020010, weapon(90), armour(90), helmet(80),
                                  belt(80), bracelet(80)},
               .drop_rate = 0});

    sheet.add(
        708, serials(101, 103),
        {.drop_show_item = {ring(3), 4020030, 4030030, 4040030, weapon(110), armour(110)}, .drop_rate = 0});
}

}  // namespace workbooks::drops
