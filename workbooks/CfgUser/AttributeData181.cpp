/*
 * Adds one series for each halidom, all on the same growth curve and told apart by strength and
 * number of levels.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// The strength multiplies the whole base, so it raises hit points, attack and defence alike.
// Halidom 5 has 1 + 0.1 * 4 = 1.4.
void addHalidom(AttributeSheet& sheet, Int halidom, Levels levels, const Ratio& strength) {
    addSeries(sheet, {.firstSet = attributeSetId(181, halidom, 1),
                      .levels = levels,
                      .base = steepGrowth() * Ratio(40000, 3) * strength,
                      .proportions = combat({.hitPoints = 60, .defence = 1}),
                      .rounding = {{1, kHitPointsInThrees}}});
}

// Each later halidom adds a tenth to the strength of the first.
void write(AttributeSheet& sheet) {
    addHalidom(sheet, 1, everyProfession(43), 1);
    for (const Int halidom : range(2, 10)) {
        addHalidom(sheet, halidom, everyProfession(21), 1 + 0.1_r * (halidom - 1));
    }
}

const Export kExport{attributeTable(181).value(), write};

}  // namespace
}  // namespace workbooks::attributes
