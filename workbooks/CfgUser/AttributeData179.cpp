/*
 * Adds two attack series of 30 levels, with equal values for the three professions under their own
 * codes.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// Two groups of attack, whose growth slows after level 15.
void write(AttributeSheet& sheet) {
    // The late curve's value at 0 belongs to level 15 and also scales the early growth, so one
    // number, such as 130000, sets both pieces.
    const auto addGroup = [&](Int firstSet, const Curve& late) {
        addSeries(sheet, {.firstSet = firstSet,
                          .levels = everyProfession(30),
                          .base = (steepGrowth() * late[0]).then(15, late),
                          .proportions = {{c, 1}, {d, 2}}});
    };
    addGroup(1790100001, polynomial({130000, Ratio(50522, 3), 6.5_r, Ratio(13, 6)}));
    addGroup(1790200001, polynomial({120000, Ratio(46636, 3), 6, 2}));
}

const Export kExport{attributeTable(179).value(), write};

}  // namespace
}  // namespace workbooks::attributes
