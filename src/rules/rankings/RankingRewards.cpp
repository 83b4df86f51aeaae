#include "rules/rankings/RankingRewards.h"

namespace rules::rankings {

const PlaceRewards* rewardsOfPlace(const Tables& tables, Int listId, Int place) {
    const RankingList* list = tables[ActivityRankConfig].find(listId);
    // Place 0 has to stop here, because 0 is also the key of `kOtherPlaces` and would find the
    // fallback rewards.
    if (!list || place < 1) return nullptr;
    const PlaceRewards* own = list->find(place);
    return own ? own : list->find(kOtherPlaces);
}

}  // namespace rules::rankings
