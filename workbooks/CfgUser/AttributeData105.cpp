#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// Hit points, attack and defence each have a series of their own, all on one base.
void write(AttributeSheet& sheet) {
    const Curve base =
        listed({17.5_r, 49.5_r, 128.5_r, 319, 746.5_r, 1602.5_r, 3999, 10675, 29161.5_r, 80000, 149325.5_r});
    const auto add = [&](Int firstSet, Levels levels, const Proportions& proportions) {
        addSeries(sheet, {.firstSet = firstSet,
                          .idStep = 100,
                          .levels = levels,
                          .base = base,
                          .proportions = proportions});
    };
    add(1050010100, everyProfession(11), {{a, 60}});
    add(1050020100, everyProfession(11), {{c, 1}, {d, 2}});
    add(1050030100, {.warrior = 2, .magic = 1, .priest = 1}, {{i, 2}, {j, 4}});

    // The last attack minimum is rounded down.
    for (const Profession profession : kProfessions) {
        sheet.edit(rowKey(1050021100, profession))[attackCodes(profession).min] = 149325;
    }
}

const Export kExport{attributeTable(105).value(), write};

}  // namespace
}  // namespace workbooks::attributes
