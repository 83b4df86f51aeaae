/*
 * Builds the enhancement ladders of two items from one cost table and one percentage table. A
 * shared lambda walks the levels up to a given last one and scales the cost, and each finished
 * ladder becomes one group of the sheet.
 */
#include "common/ByLevel.h"
#include "common/Workbook.h"
#include "rules/growth/Equipment.h"

namespace workbooks {
namespace {

using namespace rules::growth;

// Both items climb the same percentages. The lesser one pays half and stops half way.
void write(GroupSheet<GuardEnhancement>& sheet) {
    // clang-format off
    const ByLevel cost{
         300,  350,  400,   500,   600,   650,   750,   850,   950,  1000,
        1600, 1650, 1700,  1750,  1800,  1900,  1950,  2000,  2050,  2100,
        3150, 3250, 3350,  3450,  3550,  3700,  3800,  3900,  4000,  4100,
        5300, 5500, 5650,  5850,  6050,  6200,  6400,  6600,  6750,  6950};
    const ByLevel percent{
         100,  202,  409,   619,   835,  1055,  1280,  1511,  1746,  1988,
        2235, 2488, 2748,  3013,  3286,  3566,  3852,  4147,  4448,  4758,
        5076, 5402, 5738,  6082,  6436,  6799,  7172,  7556,  7949,  8354,
        8770, 9197, 9637, 10088, 10552, 11029, 11518, 12022, 12539, 13070};
    // clang-format on
    const auto ladderTo = [&](Int lastLevel, Ratio costShare) {
        std::vector<GuardEnhancement> ladder;
        for (const Int level : range(1, lastLevel)) {
            // The share touches the cost alone: level 1 takes 150 at half share and 300 at full
            // share, with 100 percent in both.
            ladder.push_back({.level = level,
                              .req_num = (cost[level] * costShare).rounded(),
                              .adj_percent = percent[level]});
        }
        return ladder;
    };
    sheet.add(17010010, ladderTo(20, 0.5_r));
    // The costs end at level 40, so a longer ladder needs more of them first.
    sheet.add(17010020, ladderTo(40, 1));
}

const Export kExport{AdditionGuardEquipData, write};

}  // namespace
}  // namespace workbooks
