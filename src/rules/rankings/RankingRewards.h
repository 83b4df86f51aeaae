#pragma once

#include <vector>

#include "rules/common/Types.h"

// What the places of a ranking list are paid when the list is settled.
namespace rules::rankings {

/// Ranking list ids, which are not activity ids.
inline constexpr Int kServerMerit = 12;
inline constexpr Int kCrossServerMerit = 40;

enum class RewardKind : Int { Item = 9 };

struct RankingReward {
    RewardKind type = RewardKind::Item;
    /// The item type id, for an item.
    Int id = 0;
    Int num = 0;

    TABLE_RECORD(RankingReward, type, id, num);
};

/// All given to the holder of one place.
using PlaceRewards = std::vector<RankingReward>;

/// By place; `kOtherPlaces` serves every place that has no key of its own.
using RankingList = Keyed<PlaceRewards>;

inline constexpr Int kOtherPlaces = 0;

/// By ranking list id.
inline constexpr table::HandWritten<Keyed<RankingList>> ActivityRankConfig{"ActivityRankConfig"};

/// Places count from 1. Null for a player who holds no place, and for a list that has no rewards.
const PlaceRewards* rewardsOfPlace(const Tables& tables, Int listId, Int place);

}  // namespace rules::rankings
