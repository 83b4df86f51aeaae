/*
 * Generates ten levels for every profession in table 141 from a listed base. The last value stays
 * a fraction so that 60 times it is exactly 80000; 1333 would give 79980.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1410800001,
                      .levels = everyProfession(10),
                      .base = listed({16.425_r, 41, 78, 134, 215, 329, 486, 697, 975, Ratio(4000, 3)}),
                      .proportions = combat({.hitPoints = 60, .defence = 0.5_r}),
                      .rounding = {{1, kHitPointsInThrees}}});
}

const Export kExport{attributeTable(141).value(), write};

}  // namespace
}  // namespace workbooks::attributes
