/*
 * Adds 20 warrior levels and 9 for magic users, who therefore stay on the first piece of the
 * curve.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// The steps are nearly even after level 12.
void write(AttributeSheet& sheet) {
    // At level 12 the first piece gives 1161244.8, which the second takes up as 1161245.
    const Curve warriorHitPoints =
        polynomial({18000, 14400, 2160, 144, 19.8_r}).then(12, polynomial({1161245, 207273, 174.2_r}));
    addSeries(sheet, {.firstSet = 1860000001,
                      .levels = {.warrior = 20, .magic = 9},
                      .base = warriorHitPoints / 120,
                      .proportions = combat({.hitPoints = 60, .defence = 1})});
}

const Export kExport{attributeTable(186).value(), write};

}  // namespace
}  // namespace workbooks::attributes
