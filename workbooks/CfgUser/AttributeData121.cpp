#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// The forging suit's bonus by suit level. Growth slows after level 20, a little less so for priests.
void write(AttributeSheet& sheet) {
    const auto addSuit = [&](Levels levels, const Ratio& lateStep) {
        addSeries(sheet, {.firstSet = 1210000001,
                          .levels = levels,
                          .base = (briskGrowth() * 6000).then(20, polynomial({6000, lateStep, 0.9_r, 0.1_r})),
                          .proportions = combat({.defence = 1})});
    };
    addSuit({.warrior = 40, .magic = 40}, 551.7_r);
    addSuit({.priest = 40}, 551.793_r);
}

const Export kExport{attributeTable(121).value(), write};

}  // namespace
}  // namespace workbooks::attributes
