/*
 * Generates 31 warrior sets for table 145 from an attack curve.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    // Left unrounded: 40 times 10.35 is 414, where a rounded 10 would give 400.
    const Curve attack = smoothThrough({{0, 0}, {1, 10.35_r}, {11, 121}, {31, 385.5_r}});
    addSeries(sheet, {.firstSet = 1450000001,
                      .levels = {.warrior = 31},
                      .base = attack,
                      .proportions = secondBlock(combat({.hitPoints = 40, .defence = Ratio(2, 3)}))});
}

const Export kExport{attributeTable(145).value(), write};

}  // namespace
}  // namespace workbooks::attributes
