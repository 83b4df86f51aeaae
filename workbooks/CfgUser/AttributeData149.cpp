#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// Only the odd ids from 3 on have a set.
void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1490000003,
                      .idStep = 2,
                      .levels = {.warrior = 33},
                      .base = smoothThrough({{1, 501}, {2, 702}, {32, 25037}, {33, 26949}}),
                      .proportions = combat({.defence = 0.75_r})});
}

const Export kExport{attributeTable(149).value(), write};

}  // namespace
}  // namespace workbooks::attributes
