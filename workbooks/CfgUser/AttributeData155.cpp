/*
 * Generates 61 warrior sets for table 155 from two joined curves.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// The steps are nearly even after level 50.
void write(AttributeSheet& sheet) {
    const Curve early = polynomial({0, 600, 60, 4}) / 9;
    // The second curve starts from the exact early[50], about 75555.56, so there is no jump; level
    // 51 is about 78910.01.
    addSeries(sheet, {.firstSet = 1550001001,
                      .levels = {.warrior = 61},
                      .base = early.then(50, polynomial({early[50], 3354.4_r, 0.05_r})),
                      .proportions = {{c, 1}, {d, 2}}});
}

const Export kExport{attributeTable(155).value(), write};

}  // namespace
}  // namespace workbooks::attributes
