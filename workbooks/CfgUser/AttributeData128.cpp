/*
 * Generates 29 warrior sets for table 128 from a scaled growth curve, with s on a curve of its own
 * whose last stretch starts at level 21.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1280000001,
                      .levels = {.warrior = 29},
                      .base = gentleGrowth() * 0.96_r,
                      .proportions = secondBlock(combat({.defence = Ratio(2, 3)})),
                      .extras = {{{s}, stretches({{1, 500}, {11, 676}, {21, 869}})}}});
}

const Export kExport{attributeTable(128).value(), write};

}  // namespace
}  // namespace workbooks::attributes
