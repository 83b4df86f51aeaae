/*
 * Writes the boss map rows by passing one BossSheet to the function of each group of categories in
 * turn. The BossSheet only refers to the given rows, so what each function adds lands there
 * directly.
 */
#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {

void writeBossMaps(RowSheet<BossMap>& rows) {
    BossSheet sheet(rows);

    addCategories2And18(sheet);
    addCategory3(sheet);
    addCategories5And6(sheet);
    addCategory8(sheet);
    addCategory11(sheet);
    addCategory12(sheet);
    addCategories14And16(sheet);
    addCategory17(sheet);
    addCategories19And21(sheet);
    addCategory22(sheet);
    addCategory23(sheet);
    addCategory24(sheet);
    addCategory25(sheet);
    addCategory26(sheet);
    addCategories27To30(sheet);
    addCategory37(sheet);
    addCategory38(sheet);
    addCategory40(sheet);
    addCategories46And47(sheet);
    addCategories51And52(sheet);
    addCategory53(sheet);
    addCategory59(sheet);
    addFixedLevelGroups(sheet);
}

// Ties the writer to BossMapData. It is built during static initialisation, without a call from
// here.
const Export kExport{BossMapData, writeBossMaps};

}  // namespace workbooks::boss_maps
