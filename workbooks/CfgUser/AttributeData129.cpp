/*
 * Generates 34 warrior sets for table 129 from a hit point curve.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    // Two points at either end fix the first step at 1150 and the last at 1944.
    const Curve warriorHitPoints = smoothThrough({{1, 1135}, {2, 2285}, {33, 48498}, {34, 50442}});
    addSeries(sheet, {.firstSet = 1290000001,
                      .levels = {.warrior = 34},
                      .base = warriorHitPoints / 42.1875_r,
                      .proportions = combat({.hitPoints = 42.1875_r / 2, .defence = 0.25_r})});
}

const Export kExport{attributeTable(129).value(), write};

}  // namespace
}  // namespace workbooks::attributes
