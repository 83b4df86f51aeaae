/*
 * Fills table 102 with one series of sets whose ids lie 10 apart, from a scaled growth curve and a
 * listed bonus.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    // One value for each of the 18 warrior levels; the magic and priest levels stop at 17.
    const Curve bonus =
        listed({50, 70, 90, 120, 150, 170, 200, 230, 270, 300, 330, 370, 410, 450, 490, 530, 570, 620});
    addSeries(sheet, {.firstSet = 1020010010,
                      .idStep = 10,
                      .levels = {.warrior = 18, .magic = 17, .priest = 17},
                      .base = lateGrowth() * Ratio(10, 3),
                      .proportions = {{c, 1}, {d, 2}},
                      .extras = {{{e8}, bonus}}});
}

const Export kExport{attributeTable(102).value(), write};

}  // namespace
}  // namespace workbooks::attributes
