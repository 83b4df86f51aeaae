#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    const Curve shares = listed(
        {40, 80, 118, 156, 194, 230, 266, 302, 336, 370, 438, 502, 566, 630, 690, 750, 810, 866, 922, 978});
    addSeries(sheet, {.firstSet = 1600100001,
                      .levels = {.warrior = 20, .magic = 6},
                      .base = shares * Ratio(250000, 370),
                      .proportions = combat({.hitPoints = 30, .defence = 0.5_r}),
                      .rounding = {{1, {}}, {16, {.unit = 100}}}});

    // Level 1 lies just above the curve in hit points and in the weaker defence's maximum.
    sheet.edit(1600110001)[a] = 1621623;
    sheet.edit(1600110001)[l] = 20271;
    sheet.edit(1600120001)[a] = 810813;
    sheet.edit(1600120001)[j] = 20271;
}

const Export kExport{attributeTable(160).value(), write};

}  // namespace
}  // namespace workbooks::attributes
