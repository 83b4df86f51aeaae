/*
 * Checks the rewards for a place in a ranking list through pointers that are null when nothing is
 * paid.
 */
#include "rules/rankings/RankingRewards.h"
#include "support/Content.h"

namespace rules::rankings {
namespace {

TEST(RankingRewards, PlacesBeyondTheTenthShareOneReward) {
    // Each row gives the place and the amounts of the first two rewards; the third stays at 8.
    // Places 11 and 21 pay alike, and both lists must agree.
    const std::array<Int, 3> cases[] = {{1, 5, 20},  {3, 3, 16}, {5, 2, 14}, {6, 2, 12},
                                        {10, 2, 12}, {11, 1, 8}, {21, 1, 8}};
    for (const Int list : {12, 40}) {
        for (const auto& [place, first, second] : cases) {
            const PlaceRewards expected{{RewardKind{9}, 60012103, first},
                                        {RewardKind{9}, 60012002, second},
                                        {RewardKind{9}, 60012001, 8}};
            EXPECT_THAT(rewardsOfPlace(content(), list, place), testing::Pointee(expected)) << place;
        }
    }
}

TEST(RankingRewards, NoPlaceOrAnUnknownListPaysNothing) {
    EXPECT_EQ(rewardsOfPlace(content(), 12, 0), nullptr);
    // A first place is valid in itself, so here only the unknown list can be the cause.
    EXPECT_EQ(rewardsOfPlace(content(), 13, 1), nullptr);
}

}  // namespace
}  // namespace rules::rankings
