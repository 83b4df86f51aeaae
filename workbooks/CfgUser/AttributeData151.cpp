/*
 * Generates twelve levels for every profession in table 151. Attack and defence grow from level 1,
 * while further values join one after another at higher levels.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    const Curve attack = listed({46, 106, 185, 290, 426, 603, 830, 1118, 1479, 1926, 2474, 3137});
    const Curve thousands = listed({1, 5, 10, 14, 20, 29, 40, 54, 71, 92, 119, 151});
    // The zeros only keep the later values at their levels, as no extra reads this curve before
    // level 5.
    const Curve bonus = listed({0, 0, 0, 0, 187, 229, 274, 323, 374, 429, 487, 548});
    // Joining does not restart a curve: a6 begins at level 6 with 229, not 187, and a4 at level 11
    // with 487 * 4/3, about 649.
    addSeries(sheet, {.firstSet = 1510000001,
                      .levels = everyProfession(12),
                      .base = attack,
                      .proportions = combat({.defence = 0.5_r}),
                      .extras = {{{y}, thousands * 1000},
                                 {{t}, joiningAt(3, attack * 20)},
                                 {{a1}, joiningAt(5, bonus)},
                                 {{a6}, joiningAt(6, bonus)},
                                 {{i1}, joiningAt(7, 3000)},
                                 {{a5}, joiningAt(8, bonus)},
                                 {{h6}, joiningAt(10, straightThrough({{10, 1000}, {12, 2000}}))},
                                 {{a4}, joiningAt(11, bonus * Ratio(4, 3))},
                                 {{a3}, joiningAt(12, bonus * Ratio(4, 3))}}});
}

const Export kExport{attributeTable(151).value(), write};

}  // namespace
}  // namespace workbooks::attributes
