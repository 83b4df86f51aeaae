/*
 * Exports the shared participation prize as a single row under a fixed key.
 */
#include "CfgArena/Payouts.h"

namespace workbooks::arena {
namespace {

void write(RowSheet<FlatPrize>& sheet) {
    sheet.add(kFlatPrizeKey, participationPrize());
}

const Export kExport{ArenaFirstWinPrizeData, write};

}  // namespace
}  // namespace workbooks::arena
