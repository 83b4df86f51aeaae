/*
 * Adds 30 levels for the three professions, with hit points, attack and defence on one curve and
 * i5 on its own.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// The steps are nearly even after level 20.
void write(AttributeSheet& sheet) {
    const Curve warriorHitPoints = (briskGrowth() * 960000).then(20, polynomial({960000, 115321.1_r, 294}));
    // The division by 120 cancels the multiple 60 and the warrior's factor 2. Both pieces of i5
    // give 2000 at level 20, so it joins without a jump.
    addSeries(
        sheet,
        {.firstSet = 1620200001,
         .levels = everyProfession(30),
         .base = warriorHitPoints / 120,
         .proportions = combat({.hitPoints = 60, .defence = 1}),
         .extras = {{{i5}, polynomial({600, 40, 1.5_r}).rounded(10).then(20, polynomial({2000, 50}))}}});
}

const Export kExport{attributeTable(162).value(), write};

}  // namespace
}  // namespace workbooks::attributes
