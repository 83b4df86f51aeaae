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

    addMap103(sheet);
    addMaps348To392(sheet);
    addMaps416To465(sheet);
    addMaps751And752(sheet);
}

const Export kExport{DropShowData, write};

}  // namespace
}  // namespace workbooks::drops
