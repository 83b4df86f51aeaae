/*
 * Generates 47 warrior sets for table 127 from one growth curve; with the base scaled by 6, d4
 * comes to 89.6 times the growth.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1270100001,
                      .levels = {.warrior = 47},
                      .base = gentleGrowth() * 6,
                      .proportions = {{b, 1}, {d4, Ratio(224, 15)}, {f4, 0.2_r}}});
}

const Export kExport{attributeTable(127).value(), write};

}  // namespace
}  // namespace workbooks::attributes
