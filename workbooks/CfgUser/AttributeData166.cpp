/*
 * Computes ten warrior levels from a curve and continues them to set 19 in equal steps.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// At 0.55 of a mount skin's strength.
void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1660100001,
                      .levels = {.warrior = 10},
                      .base = skinGrowth() * Ratio(22312609, 60) * 0.55_r,
                      .proportions = combat({.hitPoints = 30, .defence = 0.5_r}),
                      .extras = {{{e7, e8, e9, e0}, polynomial({0, 200})}}});
    // This must follow the series, as it starts from sets 9 and 10. Their e7 values, 1800 and
    // 2000, lead to 3800 at set 19.
    addEvenSteps(sheet, 1660100010, 1660100019);
}

const Export kExport{attributeTable(166).value(), write};

}  // namespace
}  // namespace workbooks::attributes
