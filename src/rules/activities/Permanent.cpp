/*
 * Prices packs by exact count and finds the feedback milestones that a round's purchases have
 * reached.
 */
#include "rules/activities/Permanent.h"

namespace rules::activities {

std::optional<Int> packPrice(const PackOnSale& pack, Int packs) {
    if (packs == 1) return pack.req_diamond;
    if (packs == 10) return pack.req_diamond_10;
    return std::nullopt;
}

std::vector<Int> feedbackDue(const GratitudePack& offer, Int round, Int packsBought, const IdSet& claimed) {
    const std::vector<CountMilestone>* milestones = offer.award_cfg.find(round);
    // A round without milestones has nothing due, which is no error for the caller.
    if (!milestones) return {};
    return milestonesDue(*milestones, &CountMilestone::req_count, packsBought, claimed);
}

}  // namespace rules::activities
