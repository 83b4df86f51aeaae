#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// Attack alone: two single sets, then two runs, of which the second starts again from next to nothing.
void write(AttributeSheet& sheet) {
    const Proportions attack{{c, 1}, {d, 2}};
    const Levels one{.warrior = 1, .magic = 1};
    addSeries(sheet,
              {.firstSet = 1001010001, .levels = one, .base = 1500, .proportions = {{c, 1}, {d, 2}, {y, 2}}});
    addSeries(sheet, {.firstSet = 1001010004, .levels = one, .base = 500, .proportions = attack});

    addSeries(sheet, {.firstSet = 1001010030,
                      .idStep = 20,
                      .levels = {.warrior = 29, .magic = 15},
                      .base = smoothThrough({{1, 852}, {2, 1193}, {15, 9556}, {28, 31315}, {29, 33879}}),
                      .proportions = attack});

    // The second run skips the set 630.
    addSeries(sheet,
              {.firstSet = 1001010610, .levels = {.warrior = 1}, .base = 5.4_r, .proportions = attack});
    addSeries(sheet, {.firstSet = 1001010650,
                      .idStep = 20,
                      .levels = {.warrior = 14},
                      .base = listed({13, 24, 38, 56, 78, 105, 138, 178, 227, 287, 360, 449, 556, 680}),
                      .proportions = attack});
}

const Export kExport{attributeTable(100).value(), write};

}  // namespace
}  // namespace workbooks::attributes
