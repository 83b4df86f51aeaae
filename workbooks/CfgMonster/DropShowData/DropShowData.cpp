#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

void write(GroupSheet<DropShow>& groups) {
    DropSheet sheet(groups);

    addCategory2(sheet);
    addCategory8(sheet);
    addCategory12(sheet);
    addCategory18(sheet);
    addCategories19And21(sheet);

    addMap103(sheet);
    addMaps348To392(sheet);
    addMaps416To465(sheet);
}

const Export kExport{DropShowData, write};

}  // namespace
}  // namespace workbooks::drops
