/*
 * Generates 19 levels for every profession in table 152, with c growing by 10 a level and d by 20.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1520000001,
                      .levels = everyProfession(19),
                      .base = polynomial({0, 10}),
                      .proportions = {{c, 1}, {d, 2}}});
}

const Export kExport{attributeTable(152).value(), write};

}  // namespace
}  // namespace workbooks::attributes
