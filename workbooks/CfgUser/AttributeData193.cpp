#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// Four groups, each stated by its values at level 6. A group's own code joins at level 3, the bonus at
// level 4.
void write(AttributeSheet& sheet) {
    const auto addGroup = [&](Int firstSet, Int attack, Code own, Int ownValue, Int bonus) {
        const Curve share = listed({1, 4, 12, 24, 72, 200}) / 200;
        addSeries(sheet, {.firstSet = firstSet,
                          .levels = everyProfession(6),
                          .base = share * attack,
                          .proportions = combat({.hitPoints = 60, .defence = 1}),
                          .extras = {{{own}, joiningAt(3, share * ownValue)},
                                     {{e7, e8, e9, e0}, joiningAt(4, share * bonus)}}});
    };
    addGroup(1930100001, 4210, i7, 1000, 316);
    addGroup(1930200001, 4736, d2, 500, 355);
    addGroup(1930300001, 5264, b2, 500, 395);
    addGroup(1930400001, 5790, z, 500, 434);
}

const Export kExport{attributeTable(193).value(), write};

}  // namespace
}  // namespace workbooks::attributes
