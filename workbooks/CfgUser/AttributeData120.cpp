#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// Series 1 is all attack; series 2 gives up more than half of that attack for defence.
void write(AttributeSheet& sheet) {
    const Curve attack = smoothThrough({{1, 5}, {11, 9000}, {20, 24451}}).rounded();
    addSeries(sheet, {.firstSet = 1200101001,
                      .levels = {.warrior = 20, .magic = 6},
                      .base = attack,
                      .proportions = {{c, 1}, {d, 2}}});
    addSeries(sheet, {.firstSet = 1200102001,
                      .levels = {.warrior = 20},
                      .base = attack * 0.44_r,
                      .proportions = combat({.defence = Ratio(10, 9) / 0.44_r})});
}

const Export kExport{attributeTable(120).value(), write};

}  // namespace
}  // namespace workbooks::attributes
