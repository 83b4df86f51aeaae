#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

/// A grade a map. The bosses stand in three groups of three, and the last of a group drops one grade better;
/// on maps 287 to 290 it is two other bosses that do.
void climb(DropSheet& sheet, const Ids& maps, IntList (&list)(Int grade)) {
    for (const auto [grade, map] : numbered(maps)) {
        const Ids better = map >= 287 && map <= 290 ? Ids{303, 306} : Ids{302, 305, 308};
        sheet.add(map, serials(300, 308), {.drop_show_item = list(grade)});
        for (const Int serial : better) {
            sheet.edit(monsterTypeId(map, serial)).drop_show_item = list(grade + 1);
        }
    }
}

}  // namespace

void addCategory18(DropSheet& sheet) {
    climb(sheet, join({range(268, 292), range(631, 645), range(675, 684)}), ladder);
    climb(sheet, range(1850, 1879), upperLadder);

    // Two lists that lie between grades: the first between 18 and 19, the second between 23 and 24.
    sheet.edit(2860302).drop_show_item = {ring(7),     talisman(10), weapon(430),
                                          armour(430), helmet(420),  essence(8)};
    for (const Int monster : {2910303, 2910306}) {
        sheet.edit(monster).drop_show_item = {ring(8),     talisman(12), weapon(530),
                                              armour(530), helmet(520),  essence(10)};
    }
}

}  // namespace workbooks::drops
