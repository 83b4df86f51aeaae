/*
 * Adds hit points alone: warriors get the curve itself, magic users half of it, and priests, who
 * stop at level 14, three quarters.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// Growth slows after level 15.
void write(AttributeSheet& sheet) {
    // The second piece counts from level 15, so level 29 puts 14 into the polynomial and gets
    // 8951665.
    const Curve warriorHitPoints =
        (steepGrowth() * 3120000).then(15, polynomial({3120000, 404171.5_r, 156, 52}));
    addSeries(sheet, {.firstSet = 1780100001,
                      .levels = {.warrior = 30, .magic = 30, .priest = 14},
                      .base = warriorHitPoints / 2,
                      .proportions = {{a, 1}}});

    // Level 29 lies 1 above the curve.
    sheet.edit(1780110029)[a] = 8951666;
}

const Export kExport{attributeTable(178).value(), write};

}  // namespace
}  // namespace workbooks::attributes
