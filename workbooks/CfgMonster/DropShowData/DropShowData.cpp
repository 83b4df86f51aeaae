#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

void write(GroupSheet<DropShow>& groups) {
    DropSheet sheet(groups);

    addCategory8(sheet);

    addMap103(sheet);
}

const Export kExport{DropShowData, write};

}  // namespace
}  // namespace workbooks::drops
