#pragma once

#include "CfgMonster/DropShowData/DropSheet.h"
#include "CfgMonster/DropShowData/Loot.h"

// A file for each series, with its twins.
namespace workbooks::drops {

// The boss maps, by category.
void addCategory8(DropSheet& sheet);

// The maps that are not boss maps.
void addMap103(DropSheet& sheet);

}  // namespace workbooks::drops
