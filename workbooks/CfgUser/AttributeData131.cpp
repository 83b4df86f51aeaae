/*
 * Generates 34 warrior sets for table 131, deriving attack and defence from a hit point curve.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    // Level 0 has no set; its point only shapes the curve.
    const Curve warriorHitPoints = smoothThrough({{0, 0}, {1, 760}, {34, 42453}});
    addSeries(sheet, {.firstSet = 1310000001,
                      .levels = {.warrior = 34},
                      .base = warriorHitPoints / 33.75_r,
                      .proportions = combat({.hitPoints = 33.75_r / 2, .defence = 0.2_r})});
}

const Export kExport{attributeTable(131).value(), write};

}  // namespace
}  // namespace workbooks::attributes
