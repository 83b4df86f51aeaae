/*
 * Draws a curve through a few known levels for each value and writes the results as 14 common
 * rows.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// One row a level for all professions. Every code rises, but for t, which falls back at level 4.
void write(AttributeSheet& sheet) {
    const Curve hitPoints = smoothThrough({{1, 255748000}, {7, 1300000000}, {14, 3607670000}}).rounded(1000);
    // Rounding comes first, so that the minimum is 0.6 of the maximum as stored: 648081 gives
    // 388849 at level 1.
    const Curve attackMax = smoothThrough({{1, 648081}, {7, 4100000}, {14, 11947341}}).rounded();
    const Curve defence = smoothThrough({{1, 86350}, {7, 510000}, {14, 1426606}});
    const Curve dipping = straightThrough({{1, 230545}, {3, 424680}, {4, 340048}, {14, 1743629}});
    // Four rises of 500 take the bonus from 1500 to 3500.
    const Rises bonus{.from = 1500, .by = 500, .at = {3, 6, 9, 13}};

    // The key is built without a profession, unlike the keys of addSeries, as commonRow puts the
    // attack codes of several professions into one row.
    for (const Int level : range(1, 14)) {
        sheet.add(1920000000 + level,
                  commonRow({.hitPoints = hitPoints[level].rounded(),
                             .attackMin = (attackMax[level] * 0.6_r).rounded(),
                             .attackMax = attackMax[level].rounded(),
                             .defence = defence[level].rounded(),
                             .others = {{q, 99}, {t, dipping[level].rounded()}, {a3, bonus[level]}}}));
    }
}

const Export kExport{attributeTable(192).value(), write};

}  // namespace
}  // namespace workbooks::attributes
