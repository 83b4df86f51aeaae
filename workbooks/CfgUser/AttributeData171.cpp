/*
 * Adds 25 levels in two calls, as priests have their own late curve.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// Growth slows after level 15, a little more so for priests.
void write(AttributeSheet& sheet) {
    // The late curves are in hit points, so the warriors' is divided by 60 (30 times factor 2) and
    // the priests' by 45 (30 times 1.5). Both meet the early curve at 20000 on level 15.
    const auto add = [&](Levels levels, const Curve& late) {
        addSeries(sheet, {.firstSet = 1710000001,
                          .levels = levels,
                          .base = polynomial({1000, 400, Ratio(80, 3), Ratio(56, 27)}).then(15, late),
                          .proportions = combat({.hitPoints = 30, .defence = 0.5_r}),
                          .extras = {{{i1}, polynomial({0, 1000})}, {{i2}, polynomial({0, 2500})}}});
    };
    add({.warrior = 25, .magic = 25}, polynomial({1200000, 149027, 120, 20}) / 60);
    add({.priest = 25}, polynomial({900000, 111766, 90, 15}) / 45);
}

const Export kExport{attributeTable(171).value(), write};

}  // namespace
}  // namespace workbooks::attributes
