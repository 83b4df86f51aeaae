/*
 * Checks the activities that run after servers merge, from their timetable down to prices, prizes
 * and limits, mostly on the real content. A ServerAge made by mergeDay(count, day) selects what is
 * open and which stage is played. Tests of a single activity then fetch a stage by its key with
 * stageOf, or pass the whole set of stages when the rule itself has to pick one by day. Rules
 * answer with an empty optional, a null pointer, an empty list or a Refusal when nothing is due,
 * so most tests probe both sides of a limit.
 */
#include <cmath>

#include "rules/activities/OpenActivities.h"
#include "rules/drops/DropShow.h"
#include "rules/merge_activities/AncientFire.h"
#include "rules/merge_activities/BoardGame.h"
#include "rules/merge_activities/Carnival.h"
#include "rules/merge_activities/PuzzleGift.h"
#include "rules/merge_activities/RedPackets.h"
#include "rules/merge_activities/Sales.h"
#include "rules/merge_activities/ShoppingCart.h"
#include "rules/merge_activities/StandardActivities.h"
#include "rules/merge_activities/SupremeTreasury.h"
#include "support/Stages.h"

namespace rules::merge_activities {
namespace {

using activities::Chance;
using activities::TimesPaid;
using items::ItemAmount;
using items::kBoundDiamonds;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointee;

// By the last three digits of their ids.
IdSet openAfterMerge(Int mergeCount, Int day) {
    // An activity counts as open when it has a stage. The lower bound on the id keeps out other
    // activities whose last three digits could look the same.
    IdSet open;
    for (const auto& activity : activities::openActivities(content(), mergeDay(mergeCount, day))) {
        if (activity.stage && activity.activityId >= 900000297) open.insert(activity.activityId % 1000);
    }
    return open;
}

TEST(MergeActivities, RotateWeekByWeekAndThenRepeatWeeks6To9) {
    // A row a week, a column for each of the merge counts 3 to 6. The login gift, 297, is in all that are
    // open.
    // clang-format off
    const IdSet rotation[9][4] = {
        {{},              {301, 304},                {301, 304, 329, 330, 331}, {301, 304, 329, 330, 331}},
        {{},              {299, 304, 309, 310, 314}, {299, 302, 304, 309, 314}, {299, 302, 304, 309, 314}},
        {{},              {304, 314, 315, 316, 317}, {304, 310, 316, 317},      {304, 316, 317, 359}},
        {{},              {301, 304, 322, 323, 324}, {304, 322, 337, 338, 339}, {299, 300, 304, 314, 322, 323}},
        {{},              {299, 304, 325, 326},      {299, 304, 326, 340},      {303, 304, 326, 338}},
        {{298, 299},      {301, 304, 310},           {301, 304, 324},           {301, 324}},
        {{300, 301},      {299, 304, 315},           {304, 316, 345},           {310, 316}},
        {{299, 302, 304}, {301, 304, 324},           {300, 304, 338},           {298, 338}},
        {{301, 303, 304}, {299, 303, 304},           {299, 304, 325},           {299, 304, 340}}};
    // clang-format on
    for (Int day = 1; day <= 1100; ++day) {
        // Days count from 1, so days 1 to 7 are week 1 and day 8 starts week 2.
        const Int week = (day - 1) / 7 + 1;
        for (Int merges = 3; merges <= 6; ++merges) {
            // From week 10 on, rows 6 to 9 repeat: week 10 gives 6 + 4 % 4 = 6, week 13 gives 9
            // and week 14 gives 6 again. The subtractions turn the week and the merge count into
            // indexes from 0.
            IdSet expected = rotation[(week <= 9 ? week : 6 + (week - 6) % 4) - 1][merges - 3];
            // Empty weeks must stay empty, so this test comes before anything is added.
            if (!expected.empty()) expected.insert(297);
            // 304 stays open from week 10 even where the repeated row lacks it: after the third
            // merge, week 6 is without it and week 10 has it.
            if (week >= 10) expected.insert(304);
            // Fatal, so that one wrong week does not report a failure for each day that follows.
            ASSERT_EQ(openAfterMerge(merges, day), expected) << mergeDay(merges, day);
        }
        for (const Int merges : {2, 7}) ASSERT_THAT(openAfterMerge(merges, day), IsEmpty()) << merges;
    }
}

TEST(MergeActivities, CyclesPlayTheirStagesInTurn) {
    // Each case is the end of an activity id, a server age and the expected stage key. Activity
    // 299 shows the turn: after the third merge it plays 301 on day 64, 302 on day 78 and 301
    // again on day 92.
    const std::tuple<Int, ServerAge, Int> cases[] = {
        {297, mergeDay(4, 80), 408}, {297, mergeDay(5, 70), 506}, {298, mergeDay(3, 92), 301},
        {299, mergeDay(3, 64), 301}, {299, mergeDay(3, 78), 302}, {299, mergeDay(3, 92), 301},
        {304, mergeDay(6, 35), 602}, {304, mergeDay(6, 57), 603}, {340, mergeDay(6, 113), 601}};
    for (const auto& [id, age, key] : cases) {
        // Declared inside the loop, so an activity that is not open leaves it empty and fails the
        // comparison instead of keeping the previous key.
        std::optional<Int> played;
        for (const auto& activity : activities::openActivities(content(), age)) {
            if (activity.activityId == 900000000 + id) played = activity.stage.value().key;
        }
        EXPECT_EQ(played, key) << id << ", " << age;
    }
}

TEST(MergeLoginGift, GoesByTheDayOfTheRunAndAsksFor50Rmb) {
    const auto& stages = content()[kMergeLoginGift].stages;
    // The first days of weeks 6, 10 and 14, which share one row of the rotation; the prizes must
    // start over each time.
    for (const Int firstDay : {36, 64, 92}) {
        const auto due = loginPrizesDue(stages, mergeDay(3, firstDay), {.rechargedRmb = 50});
        EXPECT_THAT(due.login, Pointee(Rewards{{60700001, 5}, {60120031, 5}, {60014004, 5}, {60012004}}));
        EXPECT_THAT(due.recharge,
                    Pointee(Rewards{{60700001, 25}, {60120031, 15}, {60021051}, {60014006, 3}, {60012005}}));
    }
    const auto due = loginPrizesDue(stages, mergeDay(4, 80), {.rechargedRmb = 49});
    // Day 80 is the third day of its week, as 79 % 7 = 2, hence entry 3. The addresses are
    // compared, so the result must point into the stages and not to a copy. The login prize does
    // not depend on the 49 recharged, which is one short for the other prize.
    EXPECT_EQ(due.login, &stages.bodies.at(408).stageConf.at(3).loginPrize);
    EXPECT_EQ(due.recharge, nullptr);
    // Day 35 is the last day of week 5, when nothing is open yet after a third merge.
    EXPECT_EQ(loginPrizesDue(stages, mergeDay(3, 35), {}).login, nullptr);
}

TEST(MergeMysteryShop, DrawsItsPreciousGoodsByTheStoredWeights) {
    const activities::MysteryPool& precious = stageOf(kMergeMysteryShop, 301).award_show.at(1);
    // A chance keeps the weight and the pool's total as integers, so it can be compared exactly.
    EXPECT_EQ(activities::chanceOf(precious, 13), (Chance{313, 12220}));
    EXPECT_EQ(activities::chanceOf(precious, 22), (Chance{156, 12220}));
    EXPECT_EQ(salePrice(precious.at(22), 60), 1920);
}

TEST(ShoppingCart, CostsExactHundredthsOfOneToSixGoods) {
    const auto price = [](const ShoppingCart& shop, const std::vector<Int>& listPrices) {
        std::vector<CartGoods> cart;
        for (const Int listPrice : listPrices) cart.push_back({.req_diamond = listPrice});
        return cartPrice(shop, cart);
    };
    // The share of the total that is paid falls with the number of goods: 75, 70, 65, 60, 50 and
    // 45 percent for one to six. Two goods of 2500 and 3000 make 5500, and 70 percent of that is
    // 3850. An empty cart and seven goods have no rate. The negative price is refused although the
    // sum, 500, is positive, and the last total would overflow.
    const std::pair<std::vector<Int>, std::optional<Int>> cases[] = {
        {{2500}, 1875},
        {{2500, 3000}, 3850},
        {{2500, 2500, 3000}, 5200},
        {std::vector<Int>(4, 2500), 6000},
        {std::vector<Int>(5, 2500), 6250},
        {std::vector<Int>(6, 2500), 6750},
        {std::vector<Int>(7, 2500), std::nullopt},
        {{}, std::nullopt},
        {{3000, -2500}, std::nullopt},
        {{INT64_MAX, 1}, std::nullopt}};
    for (const auto& [listPrices, diamonds] : cases) {
        EXPECT_EQ(price(stageOf(kShoppingCart, 301), listPrices), diamonds)
            << testing::PrintToString(listPrices);
    }
    // 0.58 times 100 falls just short of 58 as a floating-point number.
    EXPECT_EQ(price({.zk = {{1, 0.58}}}, {100}), 58);
    // 1e300 does not fit an integer after scaling, and NaN compares false with everything, so a
    // check that merely looks for rates too low or too high would let it pass.
    for (const double odd : {0.0, -0.5, 1e300, std::nan("")}) {
        EXPECT_FALSE(price({.zk = {{1, odd}}}, {100})) << odd;
    }
}

TEST(ShoppingCart, DrawsADearerGoodsMoreRarely) {
    const CartPool& cheap = stageOf(kShoppingCart, 301).shop_item.at(1);
    ASSERT_EQ(cheap.size(), 11u);
    EXPECT_EQ(cheap.at(0), (CartGoods{400, 60021039, 1, 1, 2500}));
    EXPECT_EQ(activities::chanceOf(cheap, 2), (Chance{333, 4065}));
}

TEST(ShoppingCart, RefreshesTwentyTimesByHandAndSkipsTheMorningOfAMerge) {
    const ShoppingCart& shop = stageOf(kShoppingCart, 401);
    EXPECT_EQ(handRefreshRefusal(shop, 19), std::nullopt);
    EXPECT_EQ(handRefreshRefusal(shop, 20), Refusal::LimitReached);
    // On the day of the merge the refresh at 10:00 is left out, so 9:00 leads to 15:00; a day
    // later it leads to 10:00.
    EXPECT_EQ(nextRefresh(shop, mergeDay(4, 1), TimeOfDay{90000}), TimeOfDay{150000});
    EXPECT_EQ(nextRefresh(shop, mergeDay(4, 2), TimeOfDay{90000}), TimeOfDay{100000});
    // The next refresh is strictly later than the given time: at exactly 15:00 the answer is
    // 20:00.
    EXPECT_EQ(nextRefresh(shop, mergeDay(4, 2), TimeOfDay{150000}), TimeOfDay{200000});
    // After the last refresh of the day the result is empty and does not roll over to the next
    // morning.
    EXPECT_FALSE(nextRefresh(shop, mergeDay(4, 2), TimeOfDay{200000}));
}

TEST(AncientFire, TreasureHuntsUnlockInstancesOfHalfAnHour) {
    const std::tuple<Int, Int, Int> cases[] = {
        {401, 14, 0}, {401, 15, 1}, {401, 999, 2}, {501, 99, 2}, {501, 100, 3}};
    // The limits are 15 hunts for the first instance and 100 for the third one of stage 501. Stage
    // 401 stops at two however many hunts are made.
    for (const auto& [key, hunts, unlocked] : cases) {
        EXPECT_EQ(instancesUnlocked(stageOf(kAncientFire, key), hunts), upTo(unlocked))
            << key << ' ' << hunts;
    }
    // The list counts from 0, so this is the instance that 100 hunts unlock.
    const BossInstance& third = stageOf(kAncientFire, 501).instances.at(2);
    EXPECT_EQ(third.user_enter_pos, (MapCell{16, 28}));
    EXPECT_EQ(specialDropChance(third), (Chance{3200, 10000}));
    EXPECT_EQ(secondsLeft(third, 1799), 1);
    // At 1800 seconds the time is up, which is an empty result and not 0 seconds left.
    EXPECT_FALSE(secondsLeft(third, 1800));
}

TEST(AncientFire, EveryBossShowsTheSpecialDropFirst) {
    for (const Int key : {401, 501, 601}) {
        for (const BossInstance& instance : stageOf(kAncientFire, key).instances) {
            const auto shown = content()[drops::DropShowData].find(instance.monster_type).atPosition(1);
            // Fatal, because the next line dereferences the row.
            ASSERT_TRUE(shown) << instance.monster_type;
            // Rows of a group count from position 1, but the items inside a row count from 0.
            EXPECT_EQ(shown->drop_show_item[0], instance.special_drop.item_type) << instance.monster_type;
        }
    }
}

TEST(HuntInvestment, PaysTheRowOfTheStagesDay) {
    const auto& stages = content()[kHuntInvestment].stages;
    // Days count from the merge, not from the start of the activity: day 8 already pays, day 21
    // still does, and day 22 below gives null.
    const std::pair<Int, Rewards> cases[] = {{8, {{items::kDiamonds, 20000}, {60021039, 10}}},
                                             {13, {{kBoundDiamonds, 9800}, {60021039, 5}}},
                                             {14, {{kBoundDiamonds, 19800}, {60021039, 10}}},
                                             {21, {{kBoundDiamonds, 19800}, {103040060}}}};
    for (const auto& [day, prize] : cases) {
        EXPECT_THAT(investmentPrizeDue(stages, mergeDay(4, day), {.invested = true}), Pointee(prize)) << day;
    }
    EXPECT_EQ(investmentPrizeDue(stages, mergeDay(4, 22), {.invested = true}), nullptr);
}

TEST(PuzzleGift, TakesOnlyItsOwnMergesVouchers) {
    const PuzzleGift& gift = stageOf(kPuzzleGift, 501);
    // Two kinds of voucher are held, so that a stock of the wrong kind would show up if it were
    // accepted for offer 3.
    const Keyed<Int> bag{{60430034, 9}, {60430035, 3}};
    EXPECT_EQ(redeemRefusal(gift, 2, bag), std::nullopt);
    EXPECT_EQ(redeemRefusal(gift, 3, bag), Refusal::CannotAfford);
    EXPECT_EQ(redeemRefusal(gift, 4, bag), Refusal::NoSuchOffer);
    EXPECT_EQ(
        contentsOf(gift.award_show.at(1)),
        (Rewards{
            {60203062}, {60360007}, {kBoundDiamonds, 1000}, {60012005, 3}, {60021091, 25}, {60036805, 25}}));
    EXPECT_THAT(progressLines(gift, 137), ElementsAre(testing::HasSubstr("137")));
}

TEST(BoardGame, HuntsPayForMovesThatCostMoreOnTheSecondLayer) {
    const BoardGame& board = stageOf(kBoardGame, 401);
    // Two hunts give 10 points, five each; a negative number of hunts has no answer.
    EXPECT_EQ(boardPointsFor(2), 10);
    EXPECT_FALSE(boardPointsFor(-1));
    // The result is the number of moves paid and the points left over. A move costs 10 on layer 1
    // and 20 on layer 2, so 30 points there pay one move and leave 10. Layers count from 1, so
    // layer 0 is refused.
    EXPECT_EQ(movesPaid(board, 1, 9), (TimesPaid{0, 9}));
    EXPECT_EQ(movesPaid(board, 1, 10), (TimesPaid{1, 0}));
    EXPECT_EQ(movesPaid(board, 2, 30), (TimesPaid{1, 10}));
    EXPECT_FALSE(movesPaid(board, 0, 30));
}

TEST(BoardGame, AMoveGrantsEverySquareOnItsWayAndStopsAtTheLayersEnd) {
    const BoardGame& board = stageOf(kBoardGame, 401);
    // Starting from square 8, two steps grant squares 9 and 10; the starting square is not granted
    // again.
    const BoardMove within = advance(board, {2, 8}, 2).value();
    EXPECT_EQ(within.prizes, (Rewards{{kBoundDiamonds, 400}, {60012004, 16}}));
    EXPECT_EQ(within.next, (BoardPlace{2, 10}));

    // Six steps from square 29 reach only squares 30, 31 and 32. The three steps left are lost,
    // and the next move starts before the first square of layer 2.
    const BoardMove toEnd = advance(board, {1, 29}, 6).value();
    EXPECT_EQ(toEnd.prizes, (Rewards{{60036804, 6}, {kBoundDiamonds, 1000}, {60390006}}));
    EXPECT_EQ(toEnd.next, (BoardPlace{2, 0}));

    const Int lastLayer = std::ssize(board.item_cfg);
    // No layer follows the last one, so there is no next place. The huge step count must be cut to
    // the squares left, since adding it to 31 would overflow.
    EXPECT_FALSE(advance(board, {lastLayer, 31}, INT64_MAX).value().next);
    // Square 32 ends layer 1, so nobody can stand there: the move that reaches it already goes on
    // to the next layer.
    for (const BoardPlace place : {BoardPlace{lastLayer + 1, 0}, {1, -1}, {1, 32}}) {
        EXPECT_FALSE(advance(board, place, 1)) << place.layer << ' ' << place.square;
    }
    EXPECT_FALSE(advance(board, {}, 0));
}

TEST(RushBuy, OffersChangeWithTheDay) {
    const auto& stages = content()[kRushBuy].stages;
    const RushOffers* first = offersOfTheDay(stages, mergeDay(4, 15));
    const RushOffers* second = offersOfTheDay(stages, mergeDay(4, 16));
    // Fatal, because both pointers are dereferenced below.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->at(4), (RushOffer{5760, 2888, {60017801, 8}}));
    EXPECT_EQ(second->at(11), (RushOffer{16500, 9888, {60282001, 330}}));
    EXPECT_EQ(second->at(12), (RushOffer{0, 4000, {60021037, 80}}));
    EXPECT_EQ(formerPrice(first->at(1)), 3600);
    // An offer may have no former price to show, which is an empty result and not a price of 0.
    EXPECT_FALSE(formerPrice(first->at(3)));
    // Day 77 is the seventh day of week 11, as 76 % 7 = 6, so entry 7 is used.
    EXPECT_EQ(offersOfTheDay(stages, mergeDay(5, 77)), &stages.bodies.at(502).days.at(7));
    EXPECT_EQ(offersOfTheDay(stages, mergeDay(4, 22)), nullptr);

    EXPECT_EQ(offerRefusal(*first, 2, 1888), std::nullopt);
    // 2887 is one short of the 2888 asked; the 5760 beside it in the offer plays no part.
    EXPECT_EQ(offerRefusal(*first, 4, 2887), Refusal::CannotAfford);
    EXPECT_EQ(offerRefusal(*first, 13, 99999), Refusal::NoSuchOffer);
}

TEST(FlashSale, AsksTheSalePriceAndOnePurchaseCanPassSeveralMilestones) {
    const FlashSale& sale = stageOf(kFlashSale, 501);
    // A single diamond is enough here, so a check against any higher list price would fail this
    // line.
    EXPECT_EQ(offerRefusal(sale.pool.at(1), 11, 1), std::nullopt);
    EXPECT_THAT(spendingPrizesDue(sale, 9999), IsEmpty());
    EXPECT_THAT(spendingPrizesDue(sale, 10000), ElementsAre(1));
    // 55000 passes the first three milestones in one go. The first is already claimed, so both
    // others are due together.
    EXPECT_THAT(spendingPrizesDue(sale, 55000, {1}), ElementsAre(2, 3));
    EXPECT_FALSE(discountLabel(sale.pool.at(1).at(0)));
    // The x in the stored discount stands for the decimal point.
    EXPECT_EQ(discountLabel({.discount = "2x5"}), "2.5");
}

TEST(SpecialGiftPacks, BareFileNamesResolveLikePaths) {
    const std::vector<PackImages> packs = packImages(stageOf(kSpecialGiftPacks, 301));
    ASSERT_EQ(packs.size(), 17);
    EXPECT_EQ(packs[11], (PackImages{"ui/images/hflb_s_7.png", "ui/jpg/merge_server_act/kflb_title_28.png"}));
    // A missing title does not move the later ones up.
    EXPECT_THAT(packImages({{"a.png", "b.png"}, {{2, "c.png"}}}),
                ElementsAre(PackImages{"ui/images/a.png"}, PackImages{"ui/images/b.png", "ui/images/c.png"}));
}

TEST(SupremeTreasury, AMetTaskWaitsForThoseBeforeIt) {
    const SupremeTreasury& treasury = stageOf(kSupremeTreasury, 401);
    // Progress consists of counts by kind of task and the number of prizes already claimed.
    TreasuryProgress today{.counts = {{40, 30}}};
    EXPECT_EQ(taskState(treasury, 1, today), TaskState::Claimable);
    EXPECT_THAT(nextClaim(treasury, today), ElementsAre(ItemAmount{60036804, 5}));

    // Claims are a plain counter, so 1 means that the first task is done with. Task 5 has met its
    // count but waits, because task 2 before it is unmet.
    today.prizesClaimed = 1;
    EXPECT_EQ(taskState(treasury, 1, today), TaskState::Claimed);
    EXPECT_EQ(taskState(treasury, 2, today), TaskState::Unmet);
    EXPECT_EQ(taskState(treasury, 5, today), TaskState::Waiting);
    EXPECT_FALSE(taskState(treasury, 14, today));
    EXPECT_THAT(nextClaim(treasury, today), IsEmpty());

    const Keyed<Int> counts{{40, 30}, {101, 10}, {135, 5}};
    // Nine claims make the tenth prize the next one. The same progress gives nothing in stage 501,
    // whose tasks differ.
    EXPECT_THAT(nextClaim(treasury, {counts, 9}), ElementsAre(ItemAmount{60036741, 25}));
    EXPECT_THAT(nextClaim(stageOf(kSupremeTreasury, 501), {counts, 9}), IsEmpty());
    EXPECT_THAT(nextClaim(treasury, {counts, 12}), ElementsAre(ItemAmount{60690007, 1}));
    // Twelve claims still leave a last prize, thirteen leave none, and a negative number is
    // refused instead of being used as an index.
    for (const Int claimed : {-1, 13}) {
        EXPECT_THAT(nextClaim(treasury, {counts, claimed}), IsEmpty()) << claimed;
    }
}

TEST(RedPackets, OpenInTurnUpToTheCap) {
    const RedPackets& packets = stageOf(kRedPackets, 401);
    // The numbers fit a round of three packets that cost 100, 200 and 200 points. Seven rounds of
    // 500 reach the cap of 3500 with 21 packets, and points beyond it earn nothing. Negative
    // points have no answer, unlike 99, which earns 0.
    const std::pair<Int, std::optional<Int>> earned[] = {
        {-1, {}}, {99, 0}, {100, 1}, {299, 1}, {300, 2}, {500, 3}, {3499, 20}, {3500, 21}, {4000, 21}};
    for (const auto& [points, count] : earned) EXPECT_EQ(packetsEarned(packets, points), count) << points;
    const std::pair<Int, std::optional<Int>> needed[] = {{0, {}},   {1, 100},   {4, 600},
                                                         {6, 1000}, {21, 3500}, {22, {}}};
    for (const auto& [number, points] : needed) EXPECT_EQ(pointsForPacket(packets, number), points) << number;

    // The second number counts packets already opened. The fifth packet needs 500 + 100 + 200 =
    // 800 points and takes entry 4 % 3 = 1 of the round.
    EXPECT_EQ(packetDue(packets, 800, 4), &packets.award_show.at(1));
    EXPECT_EQ(packetDue(packets, 799, 4), nullptr);
    EXPECT_EQ(packetDue(packets, 4000, 21), nullptr);
    EXPECT_EQ(packetDue(packets, 800, -1), nullptr);
    EXPECT_FALSE(capReached(packets, 3499));
    EXPECT_TRUE(capReached(packets, 3500));

    // A round that costs nothing would never use up any points, so it must yield no packet. With
    // no entries at all there is no round to count through either.
    const RedPackets costless{.max_score = 100, .award_show = {{.req_score = 0}}};
    EXPECT_EQ(packetDue(costless, 50, 0), nullptr);
    EXPECT_FALSE(pointsForPacket({.max_score = 100}, 1));
}

TEST(Carnival, EveryStepMetGrantsItsPoints) {
    const Carnival& carnival = stageOf(kCarnival, 501);
    EXPECT_EQ(carnivalPoints(carnival, {{101, 6500}}), 87);
    EXPECT_EQ(carnivalPoints(carnival, {{101, 9000}, {102, 200}, {103, 1500}}), 588);
    // A single negative count voids the whole total.
    EXPECT_FALSE(carnivalPoints(carnival, {{102, -1}}));
    // The last argument lists steps already granted, so only the newly met ones return.
    EXPECT_THAT(stepsMet(carnival.x_final_task.at(1), 160, {1, 2}), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(stepText(carnival.x_final_task.at(2), 6), testing::Optional(testing::HasSubstr("1200")));
    EXPECT_FALSE(stepText(carnival.x_final_task.at(2), 8));
    EXPECT_THAT(carnivalPrizesDue(carnival, 29), IsEmpty());
    EXPECT_THAT(carnivalPrizesDue(carnival, 30), ElementsAre(1));
}

TEST(Carnival, AChainReadsItsStepsWhereverItsNamedFieldsStand) {
    const table::Value root = content().open(kCarnival.name).root();
    // Copies the entries, so that reordering them leaves the loaded content untouched. The stored
    // list counts from 1, which makes this the chain at index 0 below.
    table::Value::Map entries = *root[1][501]["x_final_task"][1].as<table::Value::Map>();
    // Makes sure that the stored order differs from the one built below; otherwise the test would
    // prove nothing.
    ASSERT_TRUE(std::holds_alternative<std::string>(entries.front().key));
    // The steps first, then the named fields with one of them between the steps.
    std::stable_partition(entries.begin(), entries.end(), [](const table::Value::Entry& entry) {
        return std::holds_alternative<Int>(entry.key);
    });
    // Moves the last named field to index 3, behind three steps, and shifts the entries after it
    // back by one.
    std::rotate(entries.begin() + 3, entries.end() - 1, entries.end());
    ASSERT_TRUE(std::holds_alternative<std::string>(entries[3].key));

    const CarnivalChain chain = table::fromValue<CarnivalChain>(table::Value::Data(entries));
    // Reading the steps must go by their keys, not by their place, to give the same chain as the
    // stored order.
    EXPECT_EQ(chain, stageOf(kCarnival, 501).x_final_task.at(0));
    EXPECT_EQ(chain.steps.size(), 7u);
}

TEST(Carnival, EveryMilestoneCanBeReached) {
    for (const Int key : {501, 601}) {
        const Carnival& carnival = stageOf(kCarnival, key);
        Keyed<Int> counts;
        // The largest possible count meets every step of a chain, so the sum is the most points a
        // player can get. It must be enough for all seven prizes.
        for (const CarnivalChain& chain : carnival.x_final_task) counts.add(chain.req_type, INT64_MAX);
        EXPECT_EQ(carnivalPrizesDue(carnival, carnivalPoints(carnival, counts).value()), upTo(7)) << key;
    }
}

}  // namespace
}  // namespace rules::merge_activities
