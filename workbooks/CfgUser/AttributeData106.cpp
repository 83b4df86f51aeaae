#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// Ten sets of attack, with half as much of either defence.
void write(AttributeSheet& sheet) {
    const Proportions proportions{{c, 1}, {d, 2}, {i, 0.5_r}, {j, 1}, {k, 0.5_r}, {l, 1}};
    const Ids attack{151, 194, 247, 311, 385, 468, 562, 667, 781, 905};

    for (const Profession profession : kProfessions) {
        for (const auto [step, set] : numbered(range(1060000010, 1060000100, 10))) {
            sheet.add(rowKey(set, profession), professionRow(attack[step], proportions, profession));
        }
        // The first and the last maximum are 1 off twice their minimum.
        sheet.edit(rowKey(1060000010, profession))[attackCodes(profession).max] = 301;
        sheet.edit(rowKey(1060000100, profession))[attackCodes(profession).max] = 1811;
    }
}

const Export kExport{attributeTable(106).value(), write};

}  // namespace
}  // namespace workbooks::attributes
