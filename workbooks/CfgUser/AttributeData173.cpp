/*
 * Adds 26 warrior levels with two extras on curves of their own.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    // A value holds until the next listed level: 150 at levels 1 and 2, 176 from 3 to 5, 393 from
    // 24 on.
    const Curve everyThirdLevel = stretches(
        {{1, 150}, {3, 176}, {6, 203}, {9, 231}, {12, 261}, {15, 292}, {18, 324}, {21, 358}, {24, 393}});
    // The polynomial is 1 at level 15, so the attack minimum there is 40000/27, or 1481.
    addSeries(sheet,
              {.firstSet = 1730000001,
               .levels = {.warrior = 26},
               .base = polynomial({0, Ratio(1, 25), Ratio(1, 750), Ratio(1, 33750)}) * Ratio(40000, 27),
               .proportions = combat({.hitPoints = 60, .defence = 1}),
               .extras = {{{a2}, everyThirdLevel}, {{g1}, smoothThrough({{0, 250}, {1, 273}, {26, 1146}})}}});
}

const Export kExport{attributeTable(173).value(), write};

}  // namespace
}  // namespace workbooks::attributes
