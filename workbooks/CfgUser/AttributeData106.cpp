#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// Ten sets of attack, with half as much of either defence.
void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1060000010,
                      .idStep = 10,
                      .levels = everyProfession(10),
                      .base = listed({151, 194, 247, 311, 385, 468, 562, 667, 781, 905}),
                      .proportions = combat({.defence = 0.5_r})});

    // The first and the last maximum are 1 off twice their minimum.
    for (const Profession profession : kProfessions) {
        sheet.edit(rowKey(1060000010, profession))[attackCodes(profession).max] = 301;
        sheet.edit(rowKey(1060000100, profession))[attackCodes(profession).max] = 1811;
    }
}

const Export kExport{attributeTable(106).value(), write};

}  // namespace
}  // namespace workbooks::attributes
