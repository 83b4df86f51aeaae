#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// The first levels are so small that some minimums round to 0.
void write(AttributeSheet& sheet) {
    const Curve warriorHitPoints = smoothThrough({{0, 0}, {1, 162}, {26, 4824}});
    addSeries(sheet,
              {.firstSet = 1320000001,
               .levels = {.warrior = 26},
               .base = warriorHitPoints / 400,
               .proportions = secondBlock(combat({.hitPoints = 200, .defence = Ratio(2, 3)})),
               .extras = {{{b}, straightThrough({{1, 64}, {26, 675}})}, {{q}, 9}, {{r}, 10}, {{s}, 10000}}});
}

const Export kExport{attributeTable(132).value(), write};

}  // namespace
}  // namespace workbooks::attributes
