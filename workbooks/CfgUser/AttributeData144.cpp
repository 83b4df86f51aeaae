/*
 * Generates 27 warrior sets for table 144 from a hit point curve.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    const Curve warriorHitPoints =
        smoothThrough({{0, 0}, {1, 109269}, {15, 5040000}, {21, 12187970}, {27, 23557330}});
    // Each rounding rule holds from its level until the next one starts, so the unit of 10 applies
    // from level 21 on.
    addSeries(sheet, {.firstSet = 1440100001,
                      .levels = {.warrior = 27},
                      .base = warriorHitPoints / 60,
                      .proportions = combat({.hitPoints = 30, .defence = 0.5_r}),
                      .rounding = {{1, {}}, {21, {.unit = 10}}}});
}

const Export kExport{attributeTable(144).value(), write};

}  // namespace
}  // namespace workbooks::attributes
