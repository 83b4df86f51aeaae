/*
 * Adds 27 warrior levels, with two extras that rise in a straight line and are then rounded to
 * steps of 900 and 100. At level 2, i3 goes from 207692.3 to 207900.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1760000001,
                      .levels = {.warrior = 27},
                      .base = smoothThrough({{0, 0}, {1, 5}, {27, 263}}),
                      .proportions = combat({.hitPoints = 60, .defence = 0.5_r}),
                      .extras = {{{i3}, straightThrough({{1, 189900}, {27, 652500}}).rounded(900)},
                                 {{i4}, straightThrough({{1, 34700}, {27, 42400}}).rounded(100)}}});
}

const Export kExport{attributeTable(176).value(), write};

}  // namespace
}  // namespace workbooks::attributes
