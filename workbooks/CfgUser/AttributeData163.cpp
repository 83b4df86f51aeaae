#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

/// The sets of one mount skin; `strength` scales its hit points, attack and defences.
void addSkin(AttributeSheet& sheet, Int firstSet, Int levels, const Ratio& strength) {
    addSeries(sheet, {.firstSet = firstSet,
                      .levels = {.warrior = std::min<Int>(levels, 10)},
                      .base = skinGrowth() * Ratio(22312609, 60) * strength,
                      .proportions = combat({.hitPoints = 30, .defence = 0.5_r}),
                      .extras = {{{e7, e8, e9, e0}, polynomial({0, 450})},
                                 {{i1}, polynomial({1000, 2000}).then(5, polynomial({11000, 1000}))}}});
    addEvenSteps(sheet, firstSet + 9, firstSet + levels - 1);
}

void write(AttributeSheet& sheet) {
    addSkin(sheet, 1630100001, 17, 1);

    // The warrior's first defence minimums lie 2 above the curve.
    sheet.edit(1630110001)[i] = 11426;
    sheet.edit(1630110001)[k] = 6856;
}

const Export kExport{attributeTable(163).value(), write};

}  // namespace
}  // namespace workbooks::attributes
