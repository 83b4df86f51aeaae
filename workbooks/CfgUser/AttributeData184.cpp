/*
 * Adds 35 warrior levels of attack and defence on gentleGrowth() at eight ninths, with no multiple
 * given for hit points.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1840000001,
                      .levels = {.warrior = 35},
                      .base = gentleGrowth() * Ratio(8, 9),
                      .proportions = combat({.defence = 0.5_r})});
}

const Export kExport{attributeTable(184).value(), write};

}  // namespace
}  // namespace workbooks::attributes
