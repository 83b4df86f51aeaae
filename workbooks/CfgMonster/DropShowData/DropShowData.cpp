/*
 * Fills the drop sheet by handing one DropSheet to the function of each category or map in turn.
 * The wrapper keeps no lists of its own, only a reference to the groups, so the calls all add to
 * the same sheet.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

void write(GroupSheet<DropShow>& groups) {
    DropSheet sheet(groups);

    // Repeating a map copies what stands in the sheet at that moment, so a function that repeats
    // or edits a map must come after the one that writes it.
    addCategory2(sheet);
    addCategory3(sheet);
    addCategory5(sheet);
    addCategory6(sheet);
    addCategory8(sheet);
    addCategory11(sheet);
    addCategory12(sheet);
    addCategory14(sheet);
    addCategory16(sheet);
    addCategory17(sheet);
    addCategory18(sheet);
    addCategories19And21(sheet);
    addCategory22(sheet);
    addCategory23(sheet);
    addCategory24(sheet);
    addCategory24Single(sheet);
    addCategory25(sheet);
    addCategory26(sheet);
    addCategory27(sheet);
    addCategory28(sheet);
    addCategory29(sheet);
    addCategory30(sheet);
    addCategories34And35(sheet);
    addCategory37(sheet);
    addCategory38(sheet);
    addCategory40(sheet);
    addCategories43To45(sheet);
    addCategory46(sheet);
    addCategory47(sheet);
    addCategories49And50(sheet);
    addCategories51And52(sheet);
    addCategory53(sheet);
    addCategories55To57(sheet);
    addCategory58(sheet);
    addCategory59(sheet);

    addMap103(sheet);
    addMaps348To392(sheet);
    addMaps416To465(sheet);
    addMaps508To510(sheet);
    addMap514(sheet);
    addMaps540To541(sheet);
    addMaps551To559(sheet);
    addMaps570To574(sheet);
    addMaps740To745(sheet);
    addMaps751And752(sheet);
    addMaps1650To1675(sheet);
    addMaps2011To2014(sheet);
    addMaps2850To2855(sheet);
    addMap2860(sheet);
    addMap4008(sheet);
    addMaps4010To4019(sheet);
    addMap4020(sheet);
    addMap4043(sheet);
    addMaps4501To4862(sheet);
    addLoneMaps(sheet);
}

// `write` has internal linkage, so this object is what makes it reachable from outside.
const Export kExport{DropShowData, write};

}  // namespace
}  // namespace workbooks::drops
