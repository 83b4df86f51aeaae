#pragma once

#include "CfgMonster/BossMapData/BossSheet.h"

// A file for each category, or for a few that belong together, with their twins.
namespace workbooks::boss_maps {

void addCategories2And18(BossSheet& sheet);
void addCategory3(BossSheet& sheet);
void addCategories5And6(BossSheet& sheet);
void addCategory8(BossSheet& sheet);
void addCategory11(BossSheet& sheet);
void addCategory12(BossSheet& sheet);
void addCategories14And16(BossSheet& sheet);
void addCategory17(BossSheet& sheet);
void addCategories19And21(BossSheet& sheet);
void addCategory22(BossSheet& sheet);
void addCategory23(BossSheet& sheet);
void addCategory24(BossSheet& sheet);
void addCategory25(BossSheet& sheet);
void addCategory26(BossSheet& sheet);
void addCategories27To30(BossSheet& sheet);
void addCategory37(BossSheet& sheet);
void addCategory38(BossSheet& sheet);
void addCategory40(BossSheet& sheet);
void addCategories46And47(BossSheet& sheet);
void addCategories51And52(BossSheet& sheet);
void addCategory53(BossSheet& sheet);
void addCategory59(BossSheet& sheet);

/// Categories 34 to 36, 43 to 45, 49, 50 and 55 to 58.
void addFixedLevelGroups(BossSheet& sheet);

/// The whole table, which the teleports to the boss maps are laid out from too.
void writeBossMaps(RowSheet<BossMap>& rows);

}  // namespace workbooks::boss_maps
