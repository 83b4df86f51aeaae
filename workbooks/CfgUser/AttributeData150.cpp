/*
 * Generates 15 warrior and 13 magic levels for table 150 from a hit point curve.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    // Levels between the points lie on straight lines: level 4 is halfway from 401415 to 764601,
    // at 583008.
    const Curve warriorHitPoints =
        straightThrough({{1, 95574}, {3, 401415}, {5, 764601}, {8, 1538760}, {10, 2160000}, {15, 3861240}});
    addSeries(sheet, {.firstSet = 1500100001,
                      .levels = {.warrior = 15, .magic = 13},
                      .base = warriorHitPoints / 120,
                      .proportions = combat({.hitPoints = 60, .defence = 1}),
                      .rounding = {{1, kHitPointsInThrees}}});
}

const Export kExport{attributeTable(150).value(), write};

}  // namespace
}  // namespace workbooks::attributes
