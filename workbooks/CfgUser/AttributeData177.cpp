/*
 * Adds 60 warrior levels of attack and a single level of defence. The base joins a scaled growth
 * curve to 45 listed values, which serve levels 16 to 60, as the second piece counts its levels
 * from the join.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// Attack and defence have a series each, on one base.
void write(AttributeSheet& sheet) {
    // clang-format off
    const Curve base = (steepGrowth() * 7500).then(15, listed({
         8472,  9450, 10434, 11424, 12420, 13422, 14431, 15446, 16467, 17495,
        18529, 19570, 20617, 21671, 22732, 23637, 24661, 25686, 26712, 27739,
        28767, 29796, 30826, 31857, 32889, 33922, 34956, 35991, 37027, 38064,
        39102, 40141, 41181, 42222, 43264, 44307, 45351, 46396, 47442, 48489,
        49538, 50589, 51642, 52699, 53764}));
    // clang-format on
    addSeries(
        sheet,
        {.firstSet = 1770001001, .levels = {.warrior = 60}, .base = base, .proportions = {{c, 1}, {d, 2}}});
    // The defence factors still apply: i and j get 1.25 times their proportion of the base, k and
    // l 0.75 times.
    addSeries(sheet, {.firstSet = 1770002001,
                      .levels = {.warrior = 1},
                      .base = base,
                      .proportions = {{i, 1}, {j, 2}, {k, 1}, {l, 2}}});
}

const Export kExport{attributeTable(177).value(), write};

}  // namespace
}  // namespace workbooks::attributes
