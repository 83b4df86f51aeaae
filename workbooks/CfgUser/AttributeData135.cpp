/*
 * Generates 27 warrior sets for table 135 that grow by the same amount at each level: the base by
 * 300, up to 8100, and i7 by 100, up to 2700.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1350100101,
                      .levels = {.warrior = 27},
                      .base = polynomial({0, 300}),
                      .proportions = combat({.hitPoints = 30, .defence = 0.5_r}),
                      .extras = {{{i7}, polynomial({0, 100})}}});
}

const Export kExport{attributeTable(135).value(), write};

}  // namespace
}  // namespace workbooks::attributes
