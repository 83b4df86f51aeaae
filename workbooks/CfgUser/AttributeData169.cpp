#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// Series 1 is all hit points, and its steps fall back after levels 20 and 30. Series 2 has a third of them,
// and attack.
void write(AttributeSheet& sheet) {
    const Curve warriorHitPoints = stretches({
        {1, smoothThrough({{0, 0}, {1, 5787}, {5, 39000}, {10, 120000}, {20, 915000}})},
        {21, smoothThrough({{21, 952511}, {22, 1101821}, {29, 2695511}, {30, 3018000}})},
        {31, smoothThrough({{30, 3018000}, {31, 3189650}, {50, 6462460}})},
    });
    addSeries(sheet, {.firstSet = 1690000101,
                      .levels = {.warrior = 50},
                      .base = warriorHitPoints / 2,
                      .proportions = {{a, 1}}});
    addSeries(sheet, {.firstSet = 1690000201,
                      .levels = {.warrior = 18},
                      .base = warriorHitPoints / 180,
                      .proportions = combat({.hitPoints = 30}),
                      .rounding = {{1, kHitPointsInThrees}}});
}

const Export kExport{attributeTable(169).value(), write};

}  // namespace
}  // namespace workbooks::attributes
