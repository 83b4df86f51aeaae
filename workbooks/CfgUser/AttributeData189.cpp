#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// The second five bonus codes weigh twice as much as the first five, and so get half, cut to a multiple of 5.
void write(AttributeSheet& sheet) {
    const Curve bonus = smoothThrough({{1, 60}, {7, 978}, {10, 2005}, {14, 4235}});
    const Curve halfBonus([=](Int level) { return Ratio((bonus[level] / 10).floored() * 5); });
    addSeries(sheet,
              {.firstSet = 1890000001,
               .levels = {.warrior = 14},
               .base = briskGrowth() * Ratio(100000, 3),
               .proportions = secondBlock(combat({.hitPoints = 240, .defence = 1})),
               .extras = {{{i8, i9, j0, j1, j2}, bonus.rounded(5)}, {{j3, j4, j5, j6, j7}, halfBonus}}});
}

const Export kExport{attributeTable(189).value(), write};

}  // namespace
}  // namespace workbooks::attributes
