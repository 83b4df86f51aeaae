#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void addHalidom(AttributeSheet& sheet, Int halidom, Levels levels) {
    addSeries(sheet, {.firstSet = 1810000001 + 100000 * halidom,
                      .levels = levels,
                      .base = steepGrowth() * Ratio(40000, 3),
                      .proportions = combat({.hitPoints = 60, .defence = 1}),
                      .rounding = {{1, kHitPointsInThrees}}});
}

void write(AttributeSheet& sheet) {
    addHalidom(sheet, 1, {.warrior = 28});
}

const Export kExport{attributeTable(181).value(), write};

}  // namespace
}  // namespace workbooks::attributes
