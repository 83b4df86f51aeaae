/*
 * Generates 20 levels for every profession in table 157, from curves that change course at level
 * 15.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// The steps are nearly even after level 15.
void write(AttributeSheet& sheet) {
    // The list counts on from level 15, so its first value belongs to level 16 and its fifth to
    // level 20.
    const Curve warriorHitPoints =
        (steepGrowth() * 2080000).then(15, listed({2446629, 2813309, 3180052, 3546868, 3913767}));
    const Curve bonus = smoothThrough({{0, 100}, {1, 135}, {15, 1000}}).then(15, polynomial({1000, 176.4_r}));
    // Rounding in threes has to end at level 15, as the listed 2813309 for level 17 is no multiple
    // of 3.
    addSeries(sheet, {.firstSet = 1570000001,
                      .levels = everyProfession(20),
                      .base = warriorHitPoints / 90,
                      .proportions = combat({.hitPoints = 45, .defence = 0.5_r}),
                      .rounding = {{1, kHitPointsInThrees}, {16, {}}},
                      .extras = {{{f1, f2}, bonus}}});
}

const Export kExport{attributeTable(157).value(), write};

}  // namespace
}  // namespace workbooks::attributes
