/*
 * Adds 27 warrior levels on terracedGrowth() times 155000, where hit points are 60 times the
 * attack minimum before rounding.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1750000001,
                      .levels = {.warrior = 27},
                      .base = terracedGrowth() * 155000,
                      .proportions = combat({.hitPoints = 30, .defence = 0.5_r})});
}

const Export kExport{attributeTable(175).value(), write};

}  // namespace
}  // namespace workbooks::attributes
