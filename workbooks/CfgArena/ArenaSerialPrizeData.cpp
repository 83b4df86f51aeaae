/*
 * Exports the serial prizes: the shared rungs at this table's own rates.
 */
#include "CfgArena/Payouts.h"

namespace workbooks::arena {
namespace {

void write(GroupSheet<SerialPrize>& sheet) {
    addRungs(sheet, {.honour = 1750, .gold = 700});
}

const Export kExport{ArenaSerialPrizeData, write};

}  // namespace
}  // namespace workbooks::arena
