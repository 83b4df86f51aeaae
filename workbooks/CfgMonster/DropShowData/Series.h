/*
 * Declares the functions that fill the drop sheet, one for each series of maps. Each takes the
 * same sheet by reference and returns nothing, so the records left in it are the whole result.
 * Most of the order among the calls is free as far as the series shown here go, but a series that
 * copies from another's records has to come after it.
 */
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
void addCategory14(DropSheet& sheet);
void addCategory16(DropSheet& sheet);
void addCategory17(DropSheet& sheet);
void addCategory18(DropSheet& sheet);
void addCategories19And21(DropSheet& sheet);
void addCategory22(DropSheet& sheet);
void addCategory23(DropSheet& sheet);
void addCategory24(DropSheet& sheet);
void addCategory24Single(DropSheet& sheet);
void addCategory25(DropSheet& sheet);
void addCategory26(DropSheet& sheet);
void addCategory27(DropSheet& sheet);
void addCategory28(DropSheet& sheet);
void addCategory29(DropSheet& sheet);
void addCategory30(DropSheet& sheet);
void addCategories34And35(DropSheet& sheet);
void addCategory37(DropSheet& sheet);
void addCategory38(DropSheet& sheet);
void addCategory40(DropSheet& sheet);
void addCategories43To45(DropSheet& sheet);
void addCategory46(DropSheet& sheet);
void addCategory47(DropSheet& sheet);
void addCategories49And50(DropSheet& sheet);
void addCategories51And52(DropSheet& sheet);
void addCategory53(DropSheet& sheet);
void addCategories55To57(DropSheet& sheet);
void addCategory58(DropSheet& sheet);
void addCategory59(DropSheet& sheet);

// The maps that are not boss maps.
void addMap103(DropSheet& sheet);
void addMaps348To392(DropSheet& sheet);
// Covers maps 416, 437, 441 to 443 and 465, not the whole span.
void addMaps416To465(DropSheet& sheet);
void addMaps508To510(DropSheet& sheet);
void addMap514(DropSheet& sheet);
void addMaps540To541(DropSheet& sheet);
void addMaps551To559(DropSheet& sheet);
void addMaps570To574(DropSheet& sheet);
void addMaps740To745(DropSheet& sheet);
void addMaps751And752(DropSheet& sheet);
void addMaps1650To1675(DropSheet& sheet);
void addMaps2011To2014(DropSheet& sheet);
void addMaps2850To2855(DropSheet& sheet);
void addMap2860(DropSheet& sheet);
void addMap4008(DropSheet& sheet);
void addMaps4010To4019(DropSheet& sheet);
// Copies item lists from monsters of maps 714 to 717, 719 and 720, so the series that adds those
// must run first.
void addMap4020(DropSheet& sheet);
void addMap4043(DropSheet& sheet);
// Each of the four hundreds uses places 1 to 6, 11 to 16, 21 to 26 and 30 to 62; the places
// between get no records.
void addMaps4501To4862(DropSheet& sheet);
void addLoneMaps(DropSheet& sheet);

}  // namespace workbooks::drops
