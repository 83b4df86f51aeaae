/*
 * Writes two groups of ten levels to table 154 from the same listed base. They differ in their
 * ids, in the proportion taken of the base and in the code that gets the bonus of 1000 a level.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// Warriors and magic users have the same rows, and priests none.
void write(AttributeSheet& sheet) {
    const auto addGroup = [&](Int firstSet, const Proportions& proportions, Code bonus) {
        addSeries(sheet, {.firstSet = firstSet,
                          .idStep = 10,
                          .levels = {.warrior = 10, .magic = 10},
                          .base = listed({2714, 3816, 5214, 7319, 10263, 13306, 16447, 19737, 23026, 26316}),
                          .proportions = proportions,
                          .extras = {{{bonus}, polynomial({0, 1000})}}});
    };
    addGroup(1540100010, {{m, 1}}, f1);
    // Takes a fifth of the base, so level 1 comes to 542.8 before rounding.
    addGroup(1540200010, {{n, 0.2_r}}, f2);
}

const Export kExport{attributeTable(154).value(), write};

}  // namespace
}  // namespace workbooks::attributes
