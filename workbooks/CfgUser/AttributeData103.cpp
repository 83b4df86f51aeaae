#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// The attack's steps shrink up to the tenth set, and are twice as large again from there.
void write(AttributeSheet& sheet) {
    const Curve attack =
        listed({105634, 200704, 290493, 375000, 454226, 528169, 591549, 644366, 697183, 750000});
    addSeries(sheet, {.firstSet = 1030010050,
                      .idStep = 10,
                      .levels = {.warrior = 18},
                      .base = attack.then(10, polynomial({750000, 105633.8_r})),
                      .proportions = combat({.defence = Ratio(1, 6)}),
                      .extras = {{{a4, a6}, straightThrough({{1, 500}, {18, 3900}})},
                                 {{e7, e8, e9, e0}, straightThrough({{1, 560}, {18, 4330}}).rounded(10)}}});
}

const Export kExport{attributeTable(103).value(), write};

}  // namespace
}  // namespace workbooks::attributes
