/*
 * Helpers that turn lists of items into rewards or into marks for top prizes.
 */
#include "handwritten/activities/Prizes.h"

namespace workbooks::activities {

Rewards oneOfEach(const Ids& items) {
    Rewards rewards;
    for (const Int item : items) rewards.push_back({item});
    return rewards;
}

Rewards followedBy(const Ids& singles, const Rewards& rest) {
    Rewards rewards = oneOfEach(singles);
    // The order of both lists is kept.
    rewards.insert(rewards.end(), rest.begin(), rest.end());
    return rewards;
}

TopPrizes allOf(const Rewards& rewards) {
    TopPrizes marked;
    // Just the item is marked; its count plays no part.
    for (const Reward& reward : rewards) marked.insert(reward.itemtype);
    return marked;
}

TopPrizes allOf(const Ids& items) {
    return {items.begin(), items.end()};
}

}  // namespace workbooks::activities
