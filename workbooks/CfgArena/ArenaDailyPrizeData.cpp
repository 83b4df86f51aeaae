/*
 * Exports the daily prizes of all rungs for both stages.
 */
#include "CfgArena/Payouts.h"

namespace workbooks::arena {
namespace {

void write(GroupSheet<DailyPrize>& sheet) {
    addRungs(sheet, {.honour = 250, .gold = 200});
    // addRungs sets no id, so it is copied from the level afterwards.
    for (const Int stage : kStages) {
        for (DailyPrize& prize : sheet.edit(stage)) prize.id = prize.level;
    }
}

const Export kExport{ArenaDailyPrizeData, write};

}  // namespace
}  // namespace workbooks::arena
