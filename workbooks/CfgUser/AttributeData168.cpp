/*
 * Adds 20 levels from two extras and no proportions, so all three professions hold equal values:
 * 7500 and 2500 at level 20.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    addSeries(sheet,
              {.firstSet = 1680000001,
               .levels = everyProfession(20),
               .extras = {{{o}, polynomial({4500, 75, 3.75_r})}, {{a7}, polynomial({250, 62.5_r, 2.5_r})}}});
}

const Export kExport{attributeTable(168).value(), write};

}  // namespace
}  // namespace workbooks::attributes
