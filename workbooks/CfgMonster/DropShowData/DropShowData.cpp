#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

void write(GroupSheet<DropShow>& groups) {
    DropSheet sheet(groups);

    addCategory2(sheet);
    addCategory3(sheet);
    addCategory5(sheet);
    addCategory6(sheet);
    addCategory8(sheet);
    addCategory11(sheet);
    addCategory12(sheet);
    addCategory16(sheet);
    addCategory18(sheet);
    addCategories19And21(sheet);
    addCategory22(sheet);
    addCategory24(sheet);
    addCategory25(sheet);
    addCategory26(sheet);
    addCategory27(sheet);
    addCategory29(sheet);
    addCategories34And35(sheet);
    addCategory37(sheet);
    addCategories43To45(sheet);
    addCategory46(sheet);
    addCategory47(sheet);
    addCategories49And50(sheet);
    addCategories51And52(sheet);
    addCategory53(sheet);
    addCategories55To57(sheet);
    addCategory59(sheet);

    addMap103(sheet);
    addMaps348To392(sheet);
    addMaps416To465(sheet);
    addMaps751And752(sheet);
    addMaps1650To1675(sheet);
    addMaps2850To2855(sheet);
    addMap2860(sheet);
    addMap4043(sheet);
}

const Export kExport{DropShowData, write};

}  // namespace
}  // namespace workbooks::drops
