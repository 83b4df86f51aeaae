#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// Magic users have 4/9 of the warrior's hit points instead of half, and a defence's maximum is 5/3 of its
// minimum.
void write(AttributeSheet& sheet) {
    const Curve warriorHitPoints = smoothThrough({{1, 576}, {2, 1158}, {17, 10782}, {18, 11495}});
    const auto add = [&](Levels levels, const Curve& hitPoints) {
        addSeries(sheet,
                  {.firstSet = 1580100010,
                   .idStep = 10,
                   .levels = levels,
                   .base = warriorHitPoints / 20.25_r,
                   .proportions = {{c, 1}, {d, 2}, {i, 0.225_r}, {j, 0.375_r}, {k, 0.225_r}, {l, 0.375_r}},
                   .extras = {{{a}, hitPoints}}});
    };
    add({.warrior = 18}, warriorHitPoints);
    add({.magic = 17}, warriorHitPoints * Ratio(4, 9));
}

const Export kExport{attributeTable(158).value(), write};

}  // namespace
}  // namespace workbooks::attributes
