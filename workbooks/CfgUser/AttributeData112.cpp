/*
 * Writes six sets to table 112 by hand, with no curve behind them.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    // clang-format off
    //                               hit points  attack          defence
    sheet.add(1120020200, commonRow({1096081000, 369557, 615928,  65566, {{q, 99}, {a3, 4000}}}));
    // Reads back the set just added, so it has to come after it.
    sheet.add(1120020300, sheet.at(1120020200));
    sheet.add(1120020400, commonRow({1172646000, 369557, 615928,  65566, {{q, 99}, {a3, 4000}}}));
    // Has the hit points and attack of 1120020400, but neither defence nor a3.
    sheet.add(1120020401, commonRow({1172646000, 369557, 615928,      0, {{q, 99}}}));
    sheet.add(1120020500, commonRow({1550864000, 529548, 849246, 101561,
                                     {{q, 99}, {a3, 4000}, {a7, 2820}, {a8, 320000}}}));
    // Hit points, attack and defence are those of 1120020400, not of 1120020500; a7 and a8 are
    // 1000 and 100000 below the latter's.
    sheet.add(1120020501, commonRow({1172646000, 369557, 615928,  65566,
                                     {{q, 99}, {a7, 1820}, {a8, 220000}}}));
    // clang-format on
}

const Export kExport{attributeTable(112).value(), write};

}  // namespace
}  // namespace workbooks::attributes
