/*
 * Adds 30 levels for the three professions from a curve stated in warrior's hit points.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// The steps are nearly even after level 20.
void write(AttributeSheet& sheet) {
    const Curve warriorHitPoints = (briskGrowth() * 880000).then(20, polynomial({880000, 105709.9_r, 270}));
    // Dividing by 120 cancels 60 times the warrior's factor 2. The hit-point rounding of levels 1
    // to 20 gives way to the default at level 21.
    addSeries(sheet, {.firstSet = 1640200001,
                      .levels = everyProfession(30),
                      .base = warriorHitPoints / 120,
                      .proportions = combat({.hitPoints = 60, .defence = 1}),
                      .rounding = {{1, kHitPointsInThrees}, {21, {}}}});
}

const Export kExport{attributeTable(164).value(), write};

}  // namespace
}  // namespace workbooks::attributes
