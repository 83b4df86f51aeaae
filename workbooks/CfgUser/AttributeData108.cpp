/*
 * Writes three runs of sets to table 108 through one lambda, which leaves only the first id and
 * the level counts to choose.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// One series three times over. Every profession has the same hit points.
void write(AttributeSheet& sheet) {
    // The first value stays a fraction so that 180 times it is exactly 47226; a rounded 262 would
    // give 47160.
    const Curve attack = listed({Ratio(47226, 180), 354, 459, 580, 718, 877});
    const auto add = [&](Int firstSet, Levels levels) {
        addSeries(sheet, {.firstSet = firstSet,
                          .idStep = 100,
                          .levels = levels,
                          .base = attack,
                          .proportions = {{c, 1}, {d, 2}},
                          .extras = {{{a}, attack * 180}}});
    };
    add(1080010100, everyProfession(6));
    add(1080020100, everyProfession(6));
    // The sixth set of this run, 1080030600, has a warrior level only.
    add(1080030100, {.warrior = 6, .magic = 5, .priest = 5});
}

const Export kExport{attributeTable(108).value(), write};

}  // namespace
}  // namespace workbooks::attributes
