/*
 * Adds 31 warrior levels of attack and defence, with a6 rising in steps.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    // A value holds until the next listed level: 38 to level 4, 59 from 5 to 9, 200 from 30 on.
    const Curve everyFifthLevel =
        stretches({{1, 38}, {5, 59}, {10, 83}, {15, 109}, {20, 138}, {25, 168}, {30, 200}});
    // The polynomial is 1 at level 30, where the attack minimum is 32000/3, or 10667.
    addSeries(sheet,
              {.firstSet = 1820000001,
               .levels = {.warrior = 31},
               .base = polynomial({0, Ratio(1, 80), Ratio(1, 2400), Ratio(1, 108000)}) * Ratio(32000, 3),
               .proportions = combat({.defence = 0.5_r}),
               .extras = {{{a6}, everyFifthLevel}}});
}

const Export kExport{attributeTable(182).value(), write};

}  // namespace
}  // namespace workbooks::attributes
