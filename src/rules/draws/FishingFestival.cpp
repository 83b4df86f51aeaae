/*
 * Answers what bait buys in a given sea and which catch prizes are due. The sea is looked up
 * first, so an unknown one ends in none or null before anything is computed from it.
 */
#include "rules/draws/FishingFestival.h"

namespace rules::draws {

std::optional<items::ItemAmount> baitPerCast(const FishingFestival& festival, Int sea) {
    const Sea* found = festival.x_fishing_cfg.find(sea);
    if (!found) return std::nullopt;
    return items::ItemAmount{festival.x_fishing_itemtype, found->req_num};
}

std::optional<activities::TimesPaid> castsPaid(const FishingFestival& festival, Int sea, Int bait) {
    const std::optional<items::ItemAmount> cost = baitPerCast(festival, sea);
    // An unknown sea has no cost to divide by and gives none. With a `req_num` of 3, 10 bait pays
    // 3 casts and leaves 1.
    return cost ? activities::timesPaid(bait, cost->count) : std::nullopt;
}

const Rewards* topPrizesOf(const FishingFestival& festival, Int sea) {
    return festival.jp_award.find(sea);
}

std::vector<Int> catchPrizesDue(const FishingFestival& festival, Int totalWeight, const IdSet& claimed) {
    return activities::milestonesDue(festival.x_fishing_wt_prize, &CatchMilestone::req_weight, totalWeight,
                                     claimed);
}

}  // namespace rules::draws
