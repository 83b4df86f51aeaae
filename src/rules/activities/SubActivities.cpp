/*
 * Answers what a player may still buy or receive in a stage, checking purchase counts against each
 * offer's limit.
 */
#include "rules/activities/SubActivities.h"

#include "rules/common/Counts.h"

namespace rules::activities {

std::string shownTitle(const PurchaseTier& tier) {
    return tier.title.ends_with("%f") ? tier.title.substr(0, tier.title.size() - 1) : tier.title;
}

std::optional<Refusal> tierRefusal(const PurchaseTiers& tiers, Int id, Int boughtInStage) {
    // The id serves as a position from 1 and is not compared with the tier's own id field.
    const PurchaseTier* tier = atPosition(tiers, id);
    return tier ? limitRefusal(tier->count, boughtInStage) : Refusal::NoSuchOffer;
}

std::vector<Int> giftsLeft(const RechargeGifts& gifts, Int tier, const Keyed<Int>& timesHad) {
    std::vector<Int> left;
    for (Int position = 1; position <= std::ssize(gifts); ++position) {
        const RechargeGift& gift = gifts[position - 1];
        // Positions run over the whole list, not within the tier: for gifts of tiers 1, 2, 2, tier
        // 2 yields 2 and 3.
        if (gift.index == tier && !limitRefusal(gift.BuyCount, countOf(timesHad, position))) {
            left.push_back(position);
        }
    }
    return left;
}

}  // namespace rules::activities
