/*
 * Adds 28 warrior levels on gentleGrowth() unscaled, with b7 fixed at 15 while the other values
 * follow the curve.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1910100001,
                      .levels = {.warrior = 28},
                      .base = gentleGrowth(),
                      .proportions = combat({.hitPoints = 30, .defence = 0.5_r}),
                      .extras = {{{b7}, 15}}});
}

const Export kExport{attributeTable(191).value(), write};

}  // namespace
}  // namespace workbooks::attributes
