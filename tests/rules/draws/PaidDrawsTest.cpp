/*
 * Pins the rules of draws that players earn by recharging. Most of them share one calculation:
 * drawBalance divides the recharged amount by a price and takes off the draws already made, giving
 * draws earned, draws left and the remainder. The shared tests come first and cover prices, top
 * prize marks and milestones; the rest take one draw each with its own layers, tiers, guarantees
 * or costs. Stages are read from the content tables, except where a test builds or copies one to
 * reach a case of its own.
 */
#include "rules/draws/CapsuleMachine.h"
#include "rules/draws/DisplayDraw.h"
#include "rules/draws/EternalTreasury.h"
#include "rules/draws/Firecrackers.h"
#include "rules/draws/FishingFestival.h"
#include "rules/draws/GoldenEgg.h"
#include "rules/draws/LotusPond.h"
#include "rules/draws/LuckyPool.h"
#include "rules/draws/PagodaClimb.h"
#include "rules/draws/StepUpDraw.h"
#include "rules/draws/TreasureBox.h"
#include "rules/draws/WishingTree.h"
#include "support/Stages.h"

namespace rules::draws {
namespace {

using activities::Chance;
using activities::TimesPaid;
using items::ItemAmount;
using items::kBoundDiamonds;
using testing::ElementsAre;
using testing::IsEmpty;

// Proves the price from both sides: one RMB less earns nothing and the exact amount earns one
// draw. With 20, that is 19 for none and 20 for one.
template <class Body>
void expectPriceInEveryStage(const StagedTable<Body>& table, Int rmb) {
    const auto& stages = content()[table].stages;
    // Fills both currencies at 100 diamonds per RMB, so a price of 3000 diamonds passes the same
    // check as one of 30 RMB.
    const auto recharged = [](Int amount) { return DrawProgress{amount, 100 * amount}; };
    // Goes by the calendar and looks up the body for each stage, so a scheduled stage without a
    // body does not go unnoticed.
    for (const auto& stage : stages.calendar.x_stage_cfg) {
        const DrawPrice price = priceOf(stages.bodies.at(stage.first));
        EXPECT_EQ(drawBalance(price, recharged(rmb - 1)).value().earned, 0)
            << table.name << ' ' << stage.first;
        EXPECT_EQ(drawBalance(price, recharged(rmb)).value().earned, 1) << table.name << ' ' << stage.first;
    }
}

TEST(PaidDraws, EachKeepsItsPriceInEveryStage) {
    expectPriceInEveryStage(kStepUpDraw, 50);
    expectPriceInEveryStage(kFirecrackers, 30);
    expectPriceInEveryStage(kGoldenEgg, 20);
    expectPriceInEveryStage(kWishingTree, 20);
    expectPriceInEveryStage(kSevenStarBlessing, 20);
    expectPriceInEveryStage(kCardFlip, 30);
    expectPriceInEveryStage(kPagodaClimb, 30);
    expectPriceInEveryStage(kLuckyPool, 30);
    expectPriceInEveryStage(kLotusPond, 20);
    expectPriceInEveryStage(kTreasureBox, 20);
    EXPECT_EQ(priceOf(content()[kEternalTreasury].stages).amount, 20);
}

TEST(PaidDraws, ARemainderCarriesOnAndOddCountsGiveNoDraw) {
    // 75 / 20 earns 3 with 15 over, and one made leaves 2. When more draws were made than earned,
    // as in the next line, the number left stops at 0.
    EXPECT_EQ(drawBalance({20}, {.rechargedRmb = 75, .drawsMade = 1}), (DrawBalance{3, 2, 15}));
    EXPECT_EQ(drawBalance({20}, {.rechargedRmb = 20, .drawsMade = 4}), (DrawBalance{1, 0, 0}));
    EXPECT_EQ(drawBalance({3000, Currency::Diamonds}, {.rechargedDiamonds = 2999}),
              (DrawBalance{0, 0, 2999}));
    // Negative amounts or counts and a price of 0 give no balance at all, which callers must tell
    // apart from a balance of zero draws.
    EXPECT_FALSE(drawBalance({20}, {.rechargedRmb = -20}));
    EXPECT_FALSE(drawBalance({20}, {.rechargedRmb = 20, .drawsMade = -1}));
    EXPECT_FALSE(drawBalance({0}, {.rechargedRmb = 20}));
}

TEST(PaidDraws, MarksGoByItemWhateverTheListsShow) {
    const auto marks = [](const TopPrizes& marked, const std::vector<ItemAmount>& won) {
        std::vector<bool> flags;
        for (const WonItem& line : markTopPrizes(marked, won)) flags.push_back(line.topPrize);
        return flags;
    };
    // The same item in amounts of 12 and 16 is marked both times: only the item type is compared,
    // never the amount.
    EXPECT_THAT(marks(stageOf(kCardFlip, 501).JP_reward, {{60060005, 12}, {60060005, 16}, {60320014, 1}}),
                ElementsAre(true, true, false));
    EXPECT_THAT(marks(stageOf(kCapsuleMachine, 601).JP_reward, {{60060005, 1}}), ElementsAre(true));
    EXPECT_THAT(marks(stageOf(kTreasureBox, 601).JP_reward, {{kBoundDiamonds, 888}, {60430036, 3}}),
                ElementsAre(false, false));
    EXPECT_THAT(marks(stageOf(kWishingTree, 401).JP_reward, {{102050040, 1}, {60390703, 1}}),
                ElementsAre(true, false));
    EXPECT_THAT(marks(stageOf(kLuckyPool, 501).JP_reward, {{60306003, 1}, {102010040, 1}}),
                ElementsAre(true, false));
}

TEST(PaidDraws, MilestonesFallDueAtTheirThresholdsInEveryStage) {
    using Cases = std::vector<std::pair<Int, Int>>;
    for (const auto& [key, machine] : content()[kCapsuleMachine].stages.bodies) {
        // The pairs sit on both sides of a threshold: 9 points bring nothing and 10 the first
        // prize, 2999 bring 13 and 3000 the last. Negative points count as none reached.
        for (const auto& [points, due] : Cases{{-1, 0}, {9, 0}, {10, 1}, {2999, 13}, {3000, 14}}) {
            EXPECT_EQ(pointPrizesDue(machine, points), upTo(due)) << key << ' ' << points;
        }
    }
    for (const auto& [key, pagoda] : content()[kPagodaClimb].stages.bodies) {
        // After the twelfth prize at 120 summits nothing more falls due, however high the count.
        for (const auto& [summits, due] : Cases{{1, 0}, {2, 1}, {119, 11}, {120, 12}, {500, 12}}) {
            EXPECT_EQ(summitPrizesDue(pagoda, summits), upTo(due)) << key << ' ' << summits;
        }
    }
    for (const auto& [key, pond] : content()[kLotusPond].stages.bodies) {
        for (const auto& [openings, due] : Cases{{0, 0}, {1, 1}, {299, 13}, {300, 14}}) {
            EXPECT_EQ(openingPrizesDue(pond, openings), upTo(due)) << key << ' ' << openings;
        }
    }
    EXPECT_EQ(catchPrizesDue(stageOf(kFishingFestival, 501), 499), upTo(4));
    // The third argument lists prizes already taken. The 500th catch adds prize 5, and 3 was never
    // collected, so both are due.
    EXPECT_THAT(catchPrizesDue(stageOf(kFishingFestival, 501), 500, {1, 2, 4}), ElementsAre(3, 5));

    // The last prizes come in turn.
    const auto& summits = stageOf(kPagodaClimb, 401).big_prize;
    EXPECT_EQ(summits.at(6).awards, Rewards{{2091010}});
    EXPECT_EQ(summits.at(7).awards, Rewards{{60215002}});
    EXPECT_EQ(summits.at(10).awards, Rewards{{103050080}});
}

TEST(StepUpDraw, APrizeIsKnownByItsFlatIndex) {
    const StepUpDraw& draw = stageOf(kStepUpDraw, 601);
    // Flat indexes start at 0, layers and entries at 1. The layers hold 3, 4, 5 and 6 prizes, so
    // index 11 skips 3 + 4 and lands on the fifth entry of layer 3.
    const std::pair<Int, LayerPlace> cases[] = {{0, {1, 1}},  {2, {1, 3}},  {3, {2, 1}}, {7, {3, 1}},
                                                {11, {3, 5}}, {12, {4, 1}}, {17, {4, 6}}};
    for (const auto& [index, place] : cases) {
        EXPECT_EQ(placeOf(draw, index), place) << index;
        EXPECT_EQ(flatIndexOf(draw, place), index);
    }
    for (const Int index : {-1, 18}) EXPECT_FALSE(placeOf(draw, index)) << index;
    // Layer 1 has three entries; {1, 4} must fail and not slide on to {2, 1}.
    for (const LayerPlace place : {LayerPlace{0, 1}, {1, 0}, {1, 4}, {5, 1}}) {
        EXPECT_FALSE(flatIndexOf(draw, place)) << place.layer << ' ' << place.entry;
    }
    EXPECT_EQ(*prizeAt(draw, {3, 5}), (PoolEntry{25720, kBoundDiamonds, 3888, 1, false}));
    EXPECT_EQ(*prizeAt(draw, {3, 4}), (PoolEntry{7333, 60360008, 1, 1, true}));
    // One kind on two layers is two prizes.
    EXPECT_EQ(prizeAt(draw, {2, 1})->itemtype, prizeAt(draw, {3, 1})->itemtype);

    EXPECT_EQ(draw.help_desc_id, 818);
    // Some stages have no help text id, so the field has to stay optional.
    EXPECT_EQ(stageOf(kStepUpDraw, 301).help_desc_id, std::nullopt);
}

TEST(StepUpDraw, TheChanceToRiseFallsAndEndsAtTheTop) {
    const StepUpDraw& draw = stageOf(kStepUpDraw, 301);
    EXPECT_EQ(riseChance(draw, 1), (Chance{4000, 10000}));
    EXPECT_EQ(riseChance(draw, 3), (Chance{2000, 10000}));
    // Layer 4 is the top, with nothing above to rise to, and layer 0 does not exist.
    for (const Int layer : {0, 4}) EXPECT_FALSE(riseChance(draw, layer)) << layer;
    // A prize's chance is its weight over the sum of its pool, here 2436 and not a fixed 10000.
    EXPECT_EQ(activities::chanceOf(draw.x_bbgs_cfg.pools.at(0), 0), (Chance{1000, 2436}));
}

TEST(Firecrackers, EveryEighthEarnsASalute) {
    const Firecrackers& draw = stageOf(kFirecrackers, 501);
    EXPECT_EQ(saluteBalance(draw, 7, 0), (DrawBalance{0, 0, 7}));
    EXPECT_EQ(saluteBalance(draw, 8, 0), (DrawBalance{1, 1, 0}));
    // 25 / 8 earns 3 salutes with 1 over, and 2 are already fired, which leaves 1.
    EXPECT_EQ(saluteBalance(draw, 25, 2), (DrawBalance{3, 1, 1}));
    EXPECT_FALSE(saluteBalance(draw, -8, 0));
}

TEST(GoldenEgg, APrizeWaitsIsGuaranteedOnceAndRunsOut) {
    // Won at most 5 times, not in the first 150 smashes, and by smash 350 for certain.
    const EggPrize& prize = stageOf(kGoldenEgg, 601).best_award_conf.at(1);
    // Each case is smash number, times won and outcome. One win uses up the guarantee, so smash
    // 350 drops from Certain to Possible. Smash numbers start at 1; 0 or a negative win count has
    // no outcome.
    const std::tuple<Int, Int, std::optional<Prospect>> cases[] = {
        {150, 0, Prospect::TooEarly},     {151, 0, Prospect::Possible}, {349, 0, Prospect::Possible},
        {350, 0, Prospect::Certain},      {350, 1, Prospect::Possible}, {400, 4, Prospect::Possible},
        {400, 5, Prospect::LimitReached}, {0, 0, std::nullopt},         {200, -1, std::nullopt}};
    for (const auto& [smash, won, prospect] : cases) {
        EXPECT_EQ(prospectOf(prize, smash, won), prospect) << smash << ' ' << won;
    }
    // Without a limit or a wait, a prize can come from the first smash and again however often it came.
    const EggPrize& unlimited = stageOf(kGoldenEgg, 601).best_award_conf.at(2);
    EXPECT_EQ(prospectOf(unlimited, 1, 0), Prospect::Possible);
    EXPECT_EQ(prospectOf(unlimited, 5000, 4999), Prospect::Possible);
}

TEST(GoldenEgg, AGuaranteedPrizeIsAloneInItsSmash) {
    const GoldenEgg& egg = stageOf(kGoldenEgg, 601);
    EXPECT_THAT(prizesInDraw(egg, 1), ElementsAre(3, 4, 6, 9, 10));
    // By smash 51 prize 5 has become possible. Prize 9 is out after 8 wins, while prize 3 stays in
    // after 40.
    EXPECT_THAT(prizesInDraw(egg, 51, {{3, 40}, {9, 8}}), ElementsAre(3, 4, 5, 6, 10));
    // Prize 7 is certain here and pushes out the others; once it has been won, the next line finds
    // the whole list back.
    EXPECT_THAT(prizesInDraw(egg, 320), ElementsAre(7));
    EXPECT_EQ(prizesInDraw(egg, 320, {{7, 1}}), upTo(10));
    EXPECT_THAT(prizesInDraw(egg, 0), IsEmpty());
    // A single negative win count empties the result, even though it belongs to another prize.
    EXPECT_THAT(prizesInDraw(egg, 320, {{10, -1}}), IsEmpty());
}

TEST(CapsuleMachine, ATwistNeedsItsCoins) {
    // A copy, because cost_num is changed below and the shared stage must stay as loaded.
    CapsuleMachine machine = stageOf(kCapsuleMachine, 301);
    EXPECT_EQ(coinBalance(machine, {.rechargedRmb = 39}), (DrawBalance{1, 1, 19}));
    EXPECT_TRUE(canTwist(machine, {.rechargedRmb = 40, .drawsMade = 1}));
    EXPECT_FALSE(canTwist(machine, {.rechargedRmb = 39, .drawsMade = 1}));
    EXPECT_FALSE(canTwist(machine, {.rechargedRmb = 40, .drawsMade = -1}));

    machine.cost_num = 3;
    // 100 RMB buys 5 coins and the one twist took 3. The 2 left are fewer than the next twist
    // costs.
    EXPECT_EQ(coinBalance(machine, {.rechargedRmb = 100, .drawsMade = 1}), (DrawBalance{5, 2, 0}));
    EXPECT_FALSE(canTwist(machine, {.rechargedRmb = 100, .drawsMade = 1}));
    // Three coins for each of INT64_MAX twists would overflow, so there is no balance instead of a
    // wrapped number.
    EXPECT_FALSE(coinBalance(machine, {.drawsMade = INT64_MAX}));
}

TEST(WishingTree, RisesAfter50And100Draws) {
    // The count is of draws already made: after 49 the next draw is still on tier 1, after 50 it
    // is on tier 2. The last tier has no end.
    const std::pair<Int, std::optional<Int>> cases[] = {{-1, {}}, {0, 1},   {49, 1},  {50, 2},
                                                        {99, 2},  {100, 3}, {9999, 3}};
    for (const auto& [key, tree] : content()[kWishingTree].stages.bodies) {
        for (const auto& [draws, tier] : cases) {
            EXPECT_EQ(tierAfter(tree, draws), tier) << key << ' ' << draws;
        }
        for (const Int tier : {1, 2, 3}) {
            EXPECT_THAT(previewOf(tree, tier), testing::Pointee(testing::SizeIs(10))) << key;
        }
        EXPECT_EQ(previewOf(tree, 4), nullptr);
    }
    EXPECT_EQ(previewOf(stageOf(kWishingTree, 401), 2)->at(7), (Reward{60021037, 30}));
}

TEST(PagodaClimb, StartsAgainAfterTheSummit) {
    // Built by hand with three empty layers, so the wrap from 3 to 1 is tested whatever height the
    // tables give. A pagoda without layers has no next layer.
    const PagodaClimb pagoda{.x_prize_cfg = {{1, {}}, {2, {}}, {3, {}}}};
    EXPECT_EQ(layerAfter(pagoda, 2), 3);
    EXPECT_EQ(layerAfter(pagoda, 3), 1);
    for (const Int layer : {0, 4}) EXPECT_FALSE(layerAfter(pagoda, layer)) << layer;
    EXPECT_FALSE(layerAfter({}, 1));
}

TEST(PagodaClimb, ALargerLotWeighsLess) {
    std::vector<Int> weights;
    // Collects the weights pool by pool, so the expected list depends on the order of pools and of
    // entries within them. Doubling a lot roughly halves its weight, as in 389 and 195.
    for (const auto& [number, pool] : *poolsOf(stageOf(kPagodaClimb, 401), 1)) {
        for (const PoolEntry& entry : pool) weights.push_back(entry.w);
    }
    EXPECT_THAT(weights, ElementsAre(389, 195, 389, 195, 469, 234, 468, 234, 2000, 1667, 1333, 1453, 1126,
                                     1012, 1600, 1429, 1333, 800, 714, 667, 1600, 1429, 1333));
}

TEST(LuckyPool, FiftyLuckOpenTheChestAndSlotsGoByPosition) {
    const LuckyPool& pool = stageOf(kLuckyPool, 501);
    // The result is openings paid for and luck left over: 49 luck pays for none and is kept whole.
    EXPECT_EQ(chestOpenings(pool, 49), (TimesPaid{0, 49}));
    EXPECT_EQ(chestOpenings(pool, 50), (TimesPaid{1, 0}));
    EXPECT_EQ(chestOpenings(pool, 100), (TimesPaid{2, 0}));
    EXPECT_EQ(*prizeOfSlot(pool, 3), (Reward{kBoundDiamonds, 1388}));
    EXPECT_EQ(*prizeOfSlot(pool, 10), (Reward{kBoundDiamonds, 1088}));
    EXPECT_EQ(prizeOfSlot(pool, 15), nullptr);
}

TEST(FishingFestival, AHigherSeaTakesMoreBait) {
    const FishingFestival& festival = stageOf(kFishingFestival, 501);
    EXPECT_EQ(baitPerCast(festival, 3), (ItemAmount{60625002, 5}));
    // Seas 1, 2 and 3 take 1, 3 and 5 bait a cast. Four bait thus pay for four casts, for one with
    // 1 left, or for none with all 4 kept.
    EXPECT_EQ(castsPaid(festival, 1, 4), (TimesPaid{4, 0}));
    EXPECT_EQ(castsPaid(festival, 2, 4), (TimesPaid{1, 1}));
    EXPECT_EQ(castsPaid(festival, 3, 4), (TimesPaid{0, 4}));
    EXPECT_FALSE(castsPaid(festival, 4, 100));
    EXPECT_FALSE(castsPaid(festival, 1, -1));
    EXPECT_EQ(topPrizesOf(festival, 3)->back(), (Reward{60032103, 8}));
}

TEST(EternalTreasury, TheFourthPlaceIsTheTopPrizePlace) {
    const TreasuryStage* stage = activities::openBody(content()[kEternalTreasury].stages, mergeDay(5, 71));
    // Stops the test here, since the pointer is dereferenced below.
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(prizeOfPlace(*stage, 4), (WonItem{{60017106, 1}, true}));
    EXPECT_EQ(prizeOfPlace(*stage, 5), (WonItem{{60036805, 10}, false}));
    EXPECT_EQ(prizeOfPlace(*stage, 14), (WonItem{{kBoundDiamonds, 888}, false}));
    for (const Int place : {0, 19}) EXPECT_FALSE(prizeOfPlace(*stage, place)) << place;
    // The second entry holds a single number, too little for an item and its amount, so the place
    // has no prize.
    EXPECT_FALSE(prizeOfPlace({.pool = {{1, 2}, {1}}}, 2));
}

TEST(TreasureBox, TheTenthOpeningWithoutATopPrizeYieldsOne) {
    // The count is 10 less the misses but never below 1: 12 misses still mean the next opening.
    // Negative misses give no answer.
    const std::pair<Int, std::optional<Int>> cases[] = {{0, 10}, {9, 1}, {12, 1}, {-1, {}}};
    for (const auto& [misses, openings] : cases) {
        EXPECT_EQ(openingsToTopPrize(stageOf(kTreasureBox, 601), misses), openings) << misses;
    }
}

}  // namespace
}  // namespace rules::draws
