/*
 * Fills table 133 with a single-level series, one separate row and a warrior series that is
 * generated for ten levels and then extended.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1330003000,
                      .levels = everyProfession(1),
                      .base = 100,
                      .proportions = combat({.hitPoints = 12, .defence = 1})});
    // Added as one finished row, without a series to spread it over professions.
    sheet.add(1330111000, {{c, 2500}, {d, 5000}, {a6, 100}});

    addSeries(sheet, {.firstSet = 1330102001,
                      .levels = {.warrior = 10},
                      .base = skinGrowth() * 100716.64_r,
                      .proportions = combat({.hitPoints = 30, .defence = 0.5_r}),
                      .extras = {{{e7, e8, e9, e0}, polynomial({0, 150})}}});
    // Level 9 has its defence minimums rounded up, which shortens their step from there on.
    sheet.edit(1330112009)[i] = 52773;
    sheet.edit(1330112009)[k] = 31664;
    // Carries the step from level 9 to level 10 on to level 17, so the edits must come first. A
    // minimum raised by 1 at level 9 ends 7 lower at level 17.
    addEvenSteps(sheet, 1330102010, 1330102017);
}

const Export kExport{attributeTable(133).value(), write};

}  // namespace
}  // namespace workbooks::attributes
