/*
 * Adds 32 warrior levels of second-block attack and defence. At level 1 the base is 2461/27, which
 * gives attack 91 to 182.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1800000001,
                      .levels = {.warrior = 32},
                      .base = polynomial({0, 2400, 60, 1}) / 27,
                      .proportions = secondBlock(combat({.defence = 0.5_r}))});
}

const Export kExport{attributeTable(180).value(), write};

}  // namespace
}  // namespace workbooks::attributes
