/*
 * Exports one row per arena stage, each paying the same 300 gold.
 */
#include "CfgArena/Payouts.h"

namespace workbooks::arena {
namespace {

void write(RowSheet<ChallengePrize>& sheet) {
    for (const Int stage : kStages) sheet.add(stage, {.prize_ids = {kGold}, .prize_amouts = {300}});
}

const Export kExport{ArenaChallegePrizeData, write};

}  // namespace
}  // namespace workbooks::arena
