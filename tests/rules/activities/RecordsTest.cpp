/*
 * Pins the rules that activities share: rewards, draw chances, milestones, jump ids, times and
 * money. The cases sit on the edges where a value is just accepted or just refused, and a refused
 * value mostly shows as an empty optional. These tests pass literals straight to the rule
 * functions, except the last one, which walks the stored tables behind content() and checks their
 * shape. No test leaves anything behind for another, so their order is free.
 */
#include "rules/activities/Jumps.h"
#include "rules/activities/Money.h"
#include "rules/activities/Records.h"
#include "rules/activities/Times.h"
#include "support/Content.h"

namespace rules::activities {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ActivityRecords, APrizeComesInThePlayersProfession) {
    // Both calls must give this same list. The first passes items, where a missing amount counts
    // as 1; the second passes ids and amounts side by side. For a priest 8051080 turns into
    // 8054080.
    const std::vector<items::ItemAmount> forAPriest{{8054080, 1}, {items::kBoundDiamonds, 1888}};
    EXPECT_EQ(rewardsFor({{8051080}, {5, 1888}}, Profession::Priest), forAPriest);
    EXPECT_EQ(rewardsFor({8051080, 5}, {1, 1888}, Profession::Priest), forAPriest);
}

TEST(ActivityRecords, AChanceIsTheShareOfTheListsWeights) {
    const Pool pool{{.w = 1000}, {.w = 800}, {.w = 636}};
    EXPECT_EQ(chanceOf(pool, 0), (Chance{1000, 2436}));
    EXPECT_FALSE(chanceOf(pool, 3));
    // Index 0 exists in each pool, yet the pool is refused as a whole: for a total of 0, for a
    // negative weight even though the total is 4, and for a sum that no longer fits in 64 bits.
    for (const Pool& odd : {Pool{{.w = 0}}, Pool{{.w = 5}, {.w = -1}}, Pool{{.w = INT64_MAX}, {.w = 1}}}) {
        EXPECT_FALSE(chanceOf(odd, 0));
    }
}

TEST(ActivityRecords, AMilestoneIsDueFromItsThresholdUntilItIsClaimed) {
    const std::vector<CountMilestone> list{{10}, {30}, {50}};
    EXPECT_THAT(milestonesDue(list, &CountMilestone::req_count, 9), IsEmpty());
    EXPECT_THAT(milestonesDue(list, &CountMilestone::req_count, 30), ElementsAre(1, 2));
    // Results are positions counted from 1, and so are the claimed ones in the last argument: 99
    // passes all three thresholds, and the claimed 2 drops out.
    EXPECT_THAT(milestonesDue(list, &CountMilestone::req_count, 99, {2}), ElementsAre(1, 3));
}

TEST(ActivityRecords, JumpIdsSplitOnlyInTheirOwnForm) {
    // The long form splits at a million, 5 * 1000000 + 18, and the short form at a thousand, 15 *
    // 1000 + 21. A bare 42 gets 0 as its second part, but 100 and 9999 are refused.
    EXPECT_EQ(splitLongJump(5000018), (JumpTarget{5, 18}));
    EXPECT_EQ(splitLongJump(106000002), (JumpTarget{106, 2}));
    EXPECT_FALSE(splitLongJump(10608));
    EXPECT_EQ(splitShortJump(15021), (JumpTarget{15, 21}));
    EXPECT_EQ(splitShortJump(42), (JumpTarget{42, 0}));
    for (const Int link : {0, -4, 100, 9999, 5000018}) EXPECT_FALSE(splitShortJump(link)) << link;
}

TEST(ActivityRecords, TimesAndWeekdays) {
    EXPECT_EQ(secondsSinceMidnight(TimeOfDay{121005}), 12 * 3600 + 10 * 60 + 5);
    // Read as HHMMSS, these are a negative time, 60 seconds, 60 minutes and hour 24.
    for (const Int time : {-1, 60, 126000, 240000}) {
        EXPECT_FALSE(secondsSinceMidnight(TimeOfDay{time})) << time;
    }

    // The window holds its start but not its end, so windows that meet at 121000 do not overlap.
    const std::pair<Int, bool> times[] = {{115959, false}, {120000, true}, {120959, true}, {121000, false}};
    for (const auto& [now, open] : times) {
        EXPECT_EQ(inWindow(TimeOfDay{120000}, TimeOfDay{121000}, TimeOfDay{now}), open) << now;
    }

    EXPECT_TRUE(fallsOn({8}, Weekday::Tuesday));
    EXPECT_TRUE(fallsOn({1, 3, 5, 7}, Weekday::Sunday));
    // Days count from Monday as 1. Counted from Sunday, Tuesday would be 3 and this would fail.
    EXPECT_FALSE(fallsOn({1, 3, 5, 7}, Weekday::Tuesday));
}

TEST(ActivityRecords, MoneyIsWholeAndOddAmountsGiveNothing) {
    EXPECT_EQ(timesPaid(25, 10), (TimesPaid{2, 5}));
    EXPECT_FALSE(timesPaid(-1, 10));
    EXPECT_FALSE(timesPaid(25, 0));

    EXPECT_EQ(percentOf(5500, 70), 3850);
    EXPECT_EQ(percentOf(199, 75), 149);
    // Multiplying by 100 first would overflow 64 bits, so the result has to be reached another
    // way.
    EXPECT_EQ(percentOf(INT64_MAX, 100), INT64_MAX);
    EXPECT_FALSE(percentOf(-1, 70));
    EXPECT_FALSE(percentOf(100, 101));

    const Terms terms{.price = 50, .limit = 3};
    EXPECT_EQ(purchaseRefusal(terms, {.funds = 50, .bought = 2}), std::nullopt);
    EXPECT_EQ(purchaseRefusal(terms, {.funds = 49, .bought = 2}), Refusal::CannotAfford);
    // Both reasons apply here, and the limit is reported ahead of the missing funds.
    EXPECT_EQ(purchaseRefusal(terms, {.funds = 49, .bought = 3}), Refusal::LimitReached);
    EXPECT_EQ(purchaseRefusal(terms, {.funds = 50, .bought = -1}), Refusal::BadCount);
}

// A typed reader takes either form, so only the stored value shows which one was written.
TEST(ActivityRecords, WhatGoesByKeyIsStoredAsAMap) {
    const std::pair<std::string_view, std::vector<table::Key>> cases[] = {
        {"ActivityConf_900000279", {1, "x_cfg", 201, "award_show"}},
        {"ActivityConf_900000297", {1, 301, "stageConf"}},
        {"ActivityConf_900000301", {1, 301, "zk"}},
        {"ActivityConf_900000301", {1, 301, "shop_item"}},
        {"ActivityConf_900000304", {1, 301, "imgName"}},
        {"ActivityConf_900000310", {1, 401, "max_draw_times"}},
        {"ActivityConf_900000310", {1, 401, "preview_reward"}},
        {"ActivityConf_900000316", {1, 401, 7}},
        {"ActivityConf_900000317", {1, 401, "award_show"}},
        {"ActivityConf_900000323", {1, 401, "item_cfg"}},
        {"ActivityConf_900000325", {1, 401, "x_prize_cfg"}},
        {"ActivityConf_900000325", {1, 401, "x_prize_cfg", 1}},
        {"ActivityConf_900000338", {1, 501, "extra_prize"}},
        {"ActivityConf_900000338", {1, 501, "pool"}},
        {"ActivityConf_900000339", {1, 501, "x_fishing_cfg"}},
        {"ActivityConf_900000339", {1, 501, "jp_award"}},
        {"ActivityConf_900000340", {1, 501, "pool"}},
        {"ActivityConf_900000340", {1, 501, "jp_price"}},
        {"Festival13", {13, "modules", 1, "stageConf"}},
        {"Festival13", {13, "modules", 1, "stageConf", 1}}};
    for (const auto& [name, path] : cases) {
        const table::Value& root = content().open(name).root();
        const table::Value* value = &root;
        for (const table::Key& key : path) value = &(*value)[key];
        // An empty map is not enough: key 1 must be present as well.
        EXPECT_TRUE(value->as<table::Value::Map>() && !(*value)[1].isAbsent())
            << name << ' ' << table::toString(path.back());
    }
}

}  // namespace
}  // namespace rules::activities
