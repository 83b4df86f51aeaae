/*
 * Generates one series for table 104 from a quartic curve, then overwrites two cells by hand.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    // Level 5 comes to 235078.125 / 80 = 2938.48 and so rounds to 2938 in the two rows edited
    // below.
    addSeries(sheet, {.firstSet = 1040010010,
                      .idStep = 10,
                      .levels = {.warrior = 20, .magic = 10},
                      .base = polynomial({60000, 24000, 1800, 60, 4.125_r}) / 80,
                      .proportions = combat({.hitPoints = 40, .defence = 0.2_r})});

    // The fifth attack minimum lies 1 above the curve.
    sheet.edit(1040011050)[c] = 2939;
    sheet.edit(1040012050)[e] = 2939;
}

const Export kExport{attributeTable(104).value(), write};

}  // namespace
}  // namespace workbooks::attributes
