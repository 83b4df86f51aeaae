/*
 * Gives a whole range of ids in table 138 the same row, which is built once before the loop. Its
 * attack minimum and maximum are equal, and only warriors and magic users are named for it.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    const AttributeSet row = commonRow({.hitPoints = 30000,
                                        .attackMin = 100,
                                        .attackMax = 100,
                                        .others = {{q, 9}, {r, 10}, {s, 10000}, {a1, 5000}},
                                        .professions = {Warrior, Magic}});
    for (const Int set : range(1380010001, 1380010027)) sheet.add(set, row);
}

const Export kExport{attributeTable(138).value(), write};

}  // namespace
}  // namespace workbooks::attributes
