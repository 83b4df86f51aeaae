/*
 * Adds 28 warrior levels from a curve stated in hit points, hence the division by 60 times 2.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// The steps are nearly even after level 20.
void write(AttributeSheet& sheet) {
    // Both pieces give 2720000 at level 20. A change to either must keep them equal there, or the
    // curve jumps.
    const Curve warriorHitPoints =
        polynomial({68000, 27200, 2040, 68, 4.675_r}).then(20, polynomial({2720000, 323371, 272}));
    addSeries(sheet, {.firstSet = 1830900001,
                      .levels = {.warrior = 28},
                      .base = warriorHitPoints / 120,
                      .proportions = combat({.hitPoints = 60, .defence = 1})});
}

const Export kExport{attributeTable(183).value(), write};

}  // namespace
}  // namespace workbooks::attributes
