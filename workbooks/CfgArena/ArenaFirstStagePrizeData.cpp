#include "CfgArena/Payouts.h"

namespace workbooks::arena {
namespace {

void write(RowSheet<FirstStagePrize>& sheet) {
    // The first two tiers share a run of factors, and each later tier has its own.
    const Ids factors = join({range(5, 10), range(13, 16), range(20, 28, 2), range(32, 40, 2)});
    for (const auto [step, factor] : numbered(factors)) {
        sheet.add(step + 1, {.prize_ids = {kHonour, kGold}, .prize_amouts = {875 * factor, 300 * factor}});
    }
}

const Export kExport{ArenaFirstStagePrizeData, write};

}  // namespace
}  // namespace workbooks::arena
