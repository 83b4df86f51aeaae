#pragma once

#include "CfgMonster/DropShowData/DropSheet.h"
#include "CfgMonster/DropShowData/Loot.h"

// A file for each series, with its twins.
namespace workbooks::drops {

// The boss maps, by category.
void addCategory2(DropSheet& sheet);
void addCategory3(DropSheet& sheet);
void addCategory5(DropSheet& sheet);
void addCategory6(DropSheet& sheet);
void addCategory8(DropSheet& sheet);
void addCategory11(DropSheet& sheet);
void addCategory12(DropSheet& sheet);
void addCategory16(DropSheet& sheet);
void addCategory18(DropSheet& sheet);
void addCategories19And21(DropSheet& sheet);
void addCategory22(DropSheet& sheet);
void addCategory24(DropSheet& sheet);
void addCategory25(DropSheet& sheet);
void addCategory26(DropSheet& sheet);

// The maps that are not boss maps.
void addMap103(DropSheet& sheet);
void addMaps348To392(DropSheet& sheet);
void addMaps416To465(DropSheet& sheet);
void addMaps751And752(DropSheet& sheet);

}  // namespace workbooks::drops
