/*
 * Cuts the ranks into ten adjoining bands and exports the points each one pays.
 */
#include "CfgArena/Payouts.h"

namespace workbooks::arena {
namespace {

void write(RowSheet<CareerPrize>& sheet) {
    // clang-format off
    const Ids lastRanks{    3,   10,   20,   50,  100,  200,  300, 500, 1000, 2000};
    // Matched to the last ranks by position, so both lists need the same length.
    const Ids points   {10000, 5000, 3500, 3000, 2500, 2000, 1000, 500,  200,  100};
    // clang-format on
    Int firstRank = 1;
    for (const auto [step, lastRank] : numbered(lastRanks)) {
        sheet.add(step + 1, {.begin_rank = firstRank,
                             .end_rank = lastRank,
                             .prize_ids = {kCareerPoints},
                             .prize_amouts = {points.at(step)}});
        // Leaves no gap between bands: 1 to 3, 4 to 10, 11 to 20.
        firstRank = lastRank + 1;
    }
}

const Export kExport{ArenaCareerPrizeData, write};

}  // namespace
}  // namespace workbooks::arena
