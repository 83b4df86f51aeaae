/*
 * Turns configured rewards into item amounts for one profession, keeping their order and leaving
 * repeated items as separate entries.
 */
#include "rules/activities/Records.h"

namespace rules::activities {

std::vector<items::ItemAmount> rewardsFor(const Rewards& rewards, Profession profession) {
    std::vector<items::ItemAmount> amounts;
    for (const Reward& reward : rewards) {
        amounts.push_back({items::itemForProfession(reward.itemtype, profession), reward.num});
    }
    return amounts;
}

std::vector<items::ItemAmount> rewardsFor(const IntList& items, const IntList& counts,
                                          Profession profession) {
    std::vector<items::ItemAmount> amounts = items::parallelItems(items, counts);
    // Only the item is replaced, after the pairing, so each count stays with the entry it was
    // listed for.
    for (items::ItemAmount& amount : amounts) amount.item = items::itemForProfession(amount.item, profession);
    return amounts;
}

}  // namespace rules::activities
