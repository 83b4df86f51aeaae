/*
 * Scales two fixed three-level shapes, which end at 1, by the values wanted at level 3. The first
 * two series include hit points, and the other three have a bonus on four codes instead.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// Five series of three levels, each stated by its values at level 3.
void write(AttributeSheet& sheet) {
    // The attack given is the minimum at level 3. With 2000/3, a warrior's hit points there are
    // 2000/3 * 60 * 2 = 80000 before rounding.
    const auto addWithHitPoints = [&](Int firstSet, const Ratio& attack) {
        addSeries(sheet, {.firstSet = firstSet,
                          .levels = everyProfession(3),
                          .base = listed({0.1728_r, 0.3318_r, 1}) * attack,
                          .proportions = combat({.hitPoints = 60, .defence = 1}),
                          .rounding = {{1, kHitPointsInThrees}}});
    };
    addWithHitPoints(1700000101, Ratio(2000, 3));
    addWithHitPoints(1700000201, Ratio(4000, 3));

    // Attack and bonus grow by the same share: 12000 and 125 start at 3080 and 32 on level 1.
    const auto addWithBonus = [&](Int firstSet, Int attack, Int bonus) {
        const Curve share = listed({0.2567_r, 0.4602_r, 1});
        addSeries(sheet, {.firstSet = firstSet,
                          .levels = everyProfession(3),
                          .base = share * attack,
                          .proportions = combat({.defence = 0.5_r}),
                          .extras = {{{e7, e8, e9, e0}, share * bonus}}});
    };
    addWithBonus(1700000301, 12000, 125);
    addWithBonus(1700000401, 20000, 375);
    addWithBonus(1700000501, 40000, 750);
}

const Export kExport{attributeTable(170).value(), write};

}  // namespace
}  // namespace workbooks::attributes
