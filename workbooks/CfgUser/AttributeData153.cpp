#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// The two group digits of an id name an artifact; group 00 belongs to none.
void addGroup(AttributeSheet& sheet, Int group, Levels levels) {
    addSeries(sheet, {.firstSet = 1530000001 + 100000 * group,
                      .levels = levels,
                      .extras = {{{a7}, polynomial({180, 16.2_r})},
                                 {{a8}, smoothThrough({{1, 297}, {2, 600}, {60, 43135}, {61, 44652}})}}});
}

void write(AttributeSheet& sheet) {
    addGroup(sheet, 0, {.warrior = 61});
}

const Export kExport{attributeTable(153).value(), write};

}  // namespace
}  // namespace workbooks::attributes
