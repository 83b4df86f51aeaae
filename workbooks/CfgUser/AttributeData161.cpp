/*
 * Adds 28 warrior levels on gentleGrowth() at 0.64, with hit points, attack and defence moved to
 * their second-block codes before the rows are computed.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1610000001,
                      .levels = {.warrior = 28},
                      .base = gentleGrowth() * 0.64_r,
                      .proportions = secondBlock(combat({.hitPoints = 40, .defence = Ratio(2, 3)}))});
}

const Export kExport{attributeTable(161).value(), write};

}  // namespace
}  // namespace workbooks::attributes
