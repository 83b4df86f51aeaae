/*
 * Generates warrior and magic sets for table 146, with d4 taken from half a hit point curve.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    const Curve warriorHitPoints =
        smoothThrough({{0, 0}, {1, 11010}, {5, 100000}, {15, 1440000}, {25, 7595556}});
    // The extras do not depend on the base. At level 25 they reach 62.5 + 312.5 + 250 = 625 and
    // 100 + 5000 + 4900 = 10000.
    addSeries(sheet, {.firstSet = 1460000001,
                      .levels = {.warrior = 25, .magic = 23},
                      .base = warriorHitPoints / 2,
                      .proportions = {{d4, 1}},
                      .extras = {{{e7}, polynomial({62.5_r, 12.5_r, 0.4_r})},
                                 {{i7}, polynomial({100, 200, 7.84_r})}}});
}

const Export kExport{attributeTable(146).value(), write};

}  // namespace
}  // namespace workbooks::attributes
