/*
 * Measures a player's counts against rising thresholds twice: task steps met become carnival
 * points, and that total, passed to carnivalPrizesDue, is measured against the prize milestones.
 */
#include "rules/merge_activities/Carnival.h"

#include "rules/common/Counts.h"
#include "rules/text/RichText.h"

namespace rules::merge_activities {

std::vector<Int> stepsMet(const CarnivalChain& chain, Int count, const IdSet& granted) {
    return activities::milestonesDue(chain.steps, &CarnivalStep::req_value, count, granted);
}

std::optional<std::string> stepText(const CarnivalChain& chain, Int step) {
    const CarnivalStep* found = atPosition(chain.steps, step);
    if (!found) return std::nullopt;
    return text::fillPlaceholders(chain.desc, found->req_value);
}

std::optional<Int> carnivalPoints(const Carnival& carnival, const Keyed<Int>& counts) {
    Int total = 0;
    for (const CarnivalChain& chain : carnival.x_final_task) {
        // A negative count voids the whole total, not just this chain.
        const Int count = countOf(counts, chain.req_type);
        if (count < 0) return std::nullopt;
        // No granted set is passed, so steps paid out earlier still count towards the total. With
        // thresholds 10, 20 and 30, a count of 25 gives positions 1 and 2, hence the step - 1.
        for (const Int step : stepsMet(chain, count)) {
            for (const Int points : chain.steps[step - 1].prize_nums) {
                if (__builtin_add_overflow(total, points, &total)) return std::nullopt;
            }
        }
    }
    return total;
}

std::vector<Int> carnivalPrizesDue(const Carnival& carnival, Int points, const IdSet& claimed) {
    return activities::milestonesDue(carnival.extra_cfg, &CarnivalMilestone::req_times, points, claimed);
}

}  // namespace rules::merge_activities
