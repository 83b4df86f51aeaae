#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

/// A grade a map. The bosses stand in three groups of four: the third of a group drops one grade better than
/// the first two, and the fourth two grades.
void climb(DropSheet& sheet, const Ids& maps, IntList (&list)(Int grade)) {
    for (const auto [grade, map] : numbered(maps)) {
        sheet.add(map, {300, 301, 304, 305, 308, 309}, {.drop_show_item = list(grade)});
        sheet.add(map, {302, 306, 310}, {.drop_show_item = list(grade + 1)});
        sheet.add(map, {303, 307, 311}, {.drop_show_item = list(grade + 2)});
    }
}

}  // namespace

void addCategory2(DropSheet& sheet) {
    climb(sheet, join({range(205, 229), range(611, 625), range(650, 659)}), ladder);
    climb(sheet, range(1800, 1809), upperLadder);
}

}  // namespace workbooks::drops
