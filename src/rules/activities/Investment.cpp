/*
 * Looks up one day's prize; the pointer leads into `investment` and must not outlive it.
 */
#include "rules/activities/Investment.h"

namespace rules::activities {

const Rewards* prizeDue(const Investment& investment, Int day, const InvestmentProgress& progress) {
    const InvestmentDay* row = atPosition(investment.days, day);
    return row && progress.invested && !progress.claimed.contains(day) ? &row->award : nullptr;
}

}  // namespace rules::activities
