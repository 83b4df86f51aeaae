/*
 * Exports one row per achievement level, with the points it requires and its attribute set. The
 * table of points decides how many levels there are.
 */
#include "common/ByLevel.h"
#include "common/Workbook.h"
#include "rules/attributes/AttributeTables.h"
#include "rules/goals/Achievements.h"

namespace workbooks::goals {
namespace {

using namespace rules::goals;

void write(RowSheet<AchievementLevel>& sheet) {
    // clang-format off
    const ByLevel points{ 6400,  7900,  9500, 11200, 13000, 14800, 16800, 18800, 20900, 23100,
                         26300, 28500, 30700, 32800, 35000, 37200, 39300, 41500, 43700, 45800,
                         47000, 50900, 54700, 58600, 62400, 66300};
    // clang-format on
    for (const Int level : points.levels()) {
        sheet.add(level, {.req_value = points[level], .attr_id = attributes::attributeSetId(156, 1, level)});
    }

    // Only these two levels carry a prize, so it is edited into rows that the loop above has
    // added. Level 10 gets 16010010, level 20 gets 16010020.
    for (const Int level : {10, 20}) {
        sheet.edit(level).prize_type = 16010000 + level;
        sheet.edit(level).prize_num = 1;
    }
}

const Export kExport{AchievementData, write};

}  // namespace
}  // namespace workbooks::goals
