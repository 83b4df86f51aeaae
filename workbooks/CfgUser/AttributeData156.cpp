/*
 * Writes two independent series to table 156, one of hit points and one of attack with further
 * bonuses, for every profession.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void addHitPoints(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1560000001,
                      .levels = everyProfession(15),
                      .base = smoothThrough({{0, 0}, {1, 17163}, {15, 432000}}) / 2,
                      .proportions = {{a, 1}},
                      .extras = {{{e7}, smoothThrough({{0, 40}, {1, 54}, {15, 400}})}}});
}

void addAchievementLevels(AttributeSheet& sheet) {
    // Integer division holds the value for five levels: 250 up to level 4, 338 from level 5, and
    // 770 at levels 25 and 26.
    const Curve everyFifthLevel([](Int level) { return polynomial({250, 84, 4})[level / 5]; });
    // The base is rounded before the proportions apply, so level 1 gives a8 exactly 124 * 3.75 =
    // 465.
    addSeries(sheet, {.firstSet = 1560100001,
                      .levels = everyProfession(26),
                      .base = smoothThrough({{1, 124}, {2, 255}, {9, 1424}, {10, 1632}}).rounded(),
                      .proportions = {{c, 1}, {d, 2}, {a8, 3.75_r}, {a0, 11.25_r}},
                      .extras = {{{a7}, everyFifthLevel}}});
}

void write(AttributeSheet& sheet) {
    addHitPoints(sheet);
    addAchievementLevels(sheet);
}

const Export kExport{attributeTable(156).value(), write};

}  // namespace
}  // namespace workbooks::attributes
