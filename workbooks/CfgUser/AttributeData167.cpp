/*
 * Adds eight warrior series that share one list of hit points but write different codes.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// One code or pair a series, all on one curve.
void write(AttributeSheet& sheet) {
    const Curve warriorHitPoints =
        listed({9561, 20334, 32442, 46023, 61200, 78105, 96870, 117618, 140487, 165600});
    // The list is in hit points, so 60 times the warrior's factor 2 restores it, and a is 9561 at
    // level 1. The base there is 79.675, which makes c 80 and d 159.
    const auto add = [&](Int firstSet, Int levels, const Proportions& proportions) {
        addSeries(sheet, {.firstSet = firstSet,
                          .levels = {.warrior = levels},
                          .base = warriorHitPoints / 120,
                          .proportions = proportions});
    };
    add(1670100101, 10, {{a, 60}});
    add(1670100201, 10, {{c, 1}, {d, 2}});
    add(1670100301, 10, {{i, 2}, {j, 4}});
    add(1670100401, 10, {{k, 2}, {l, 4}});
    add(1670100501, 10, {{a8, 8.4_r}});
    add(1670100601, 10, {{a0, 25.2_r}});
    add(1670100701, 10, {{x, 2.8_r}});
    add(1670100801, 3, {{y, 8.4_r}});
}

const Export kExport{attributeTable(167).value(), write};

}  // namespace
}  // namespace workbooks::attributes
