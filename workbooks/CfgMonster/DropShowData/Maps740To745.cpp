/*
 * Gives each of six maps one monster, reading its piece tier and weapon grade from two parallel
 * columns.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

void addMaps740To745(DropSheet& sheet) {
    // clang-format off
    const Ids tier{  6,  11,  16,  21,  26,  30};
    // Both columns need an entry for each map, in map order. Map 742 takes tier 16, weapon 890 and
    // helmet 880.
    const Ids gear{790, 830, 890, 950, 990, 990};
    // clang-format on
    for (const auto [step, map] : numbered(740, 745)) {
        sheet.add(map, {200},
                  {.drop_show_item = {60217001, plainPiece(125, 1, tier[step]), weapon(gear[step]),
                                      helmet(gear[step] - 10), 60021097, 60021096},
                   .drop_rate = 10});
    }
}

}  // namespace workbooks::drops
