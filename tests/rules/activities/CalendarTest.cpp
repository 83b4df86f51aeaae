/*
 * Pins down which stage, body, weight and bundle the built-in tables yield on given server days.
 * An age goes into openStage or openActivities, which choose a scheduled stage or work one out
 * from a repeating cycle; openBody then finds the contents of that stage. The later tests follow
 * the weekly bundles and their sections, and compare the typed reading of a bundle with the raw
 * table.
 */
#include <cstring>
#include <limits>

#include "rules/activities/Bundle.h"
#include "rules/activities/Configurations.h"
#include "rules/activities/FiveDayActivities.h"
#include "rules/activities/OpenActivities.h"
#include "rules/activities/Permanent.h"
#include "rules/activities/Priority.h"
#include "rules/activities/SubActivities.h"
#include "rules/activities/Weekend.h"
#include "rules/draws/DisplayDraw.h"
#include "support/Content.h"

namespace rules::activities {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The table's entry in the open list, by the part of its name that follows the common digits.
std::optional<OpenActivity> findOpen(const std::string& nameEnd, ServerAge age) {
    // The whole name is compared, so "116" finds its own table and not "116_115", whose name
    // begins the same way.
    for (const OpenActivity& activity : openActivities(content(), age)) {
        if (activity.table == "ActivityConf_900000" + nameEnd) return activity;
    }
    return std::nullopt;
}

/// The ids' last three digits.
std::vector<Int> openBundles(ServerAge age) {
    std::vector<Int> ids;
    for (const OpenActivity& activity : openActivities(content(), age)) {
        // Having sections is what marks a bundle here; an open bundle with none in force would be
        // left out.
        if (!activity.sections.empty()) ids.push_back(activity.activityId % 1000);
    }
    return ids;
}

TEST(Calendar, ACyclePlaysItsStageAgainAfterTheRest) {
    const auto& stages = content()[draws::kSevenStarBlessing].stages;
    // After merge 4 the round is 28 days long: stage 402 starts on days 43 and 71, rests from day
    // 78, and on day 101 is at (101 - 71) % 28 + 1 = 3. Day 1015 after merge 3 must stay empty,
    // although 3 * 1000 + 1015 is also the code of day 15 after merge 4, when stage 401 opens.
    const std::pair<ServerAge, std::optional<OpenStage>> cases[] = {
        {mergeDay(4, 14), {}},          {mergeDay(4, 15), {{401, 1}}}, {mergeDay(4, 49), {{402, 7}}},
        {mergeDay(4, 70), {}},          {mergeDay(4, 71), {{402, 1}}}, {mergeDay(4, 78), {}},
        {mergeDay(4, 101), {{402, 3}}}, {mergeDay(5, 71), {}},         {mergeDay(3, 1015), {}}};
    for (const auto& [age, stage] : cases) EXPECT_EQ(openStage(stages.calendar, age), stage) << age;
    EXPECT_EQ(openBody(stages, mergeDay(4, 71))->reward[5].itemtype, 60201016);
}

TEST(Calendar, OpensTheStageOfTheDay) {
    // The second number of a stage is its day, counted from 1: day 40 after merge 3 is day 5 of
    // stage 302, which therefore began on day 36. The rows at the end guard the arithmetic on day
    // codes. Stage 4 of table 269 began on day 69 after merge 2 and is at day 938 on day 1006,
    // without spilling into merge 3. The largest merge count must reach the open-ended stage 12
    // without overflowing.
    const std::tuple<const char*, ServerAge, std::optional<OpenStage>> cases[] = {
        {"116_115", openDay(4), {}},
        {"116_115", openDay(6), {}},
        {"116_115", openDay(10), {{2, 1}}},
        {"116_115", openDay(93), {{18, 3}}},
        {"116_135", mergeDay(1, 7), {}},
        {"116_135", mergeDay(3, 29), {{301, 1}}},
        {"116_140", mergeDay(2, 5), {}},
        {"116_140", mergeDay(6, 21), {{602, 2}}},
        {"116_67", mergeDay(3, 31), {{301, 1}}},
        {"116_67", mergeDay(3, 40), {{302, 5}}},
        {"116_67", mergeDay(3, 61), {{301, 1}}},
        // A scheduled stage wins over the cycle.
        {"116_67", mergeDay(2, 31), {{207, 1}}},
        {"116_135", mergeDay(2, 70), {{209, 7}}},
        {"116_135", mergeDay(2, 71), {{205, 1}}},
        {"141", openDay(90), {{18, 1}}},
        {"141", mergeDay(5, 15), {}},
        {"142", mergeDay(5, 15), {{503, 1}}},
        {"142", mergeDay(7, 5), {}},
        {"248", mergeDay(1, 76), {{110, 1}}},
        {"249", openDay(5), {}},
        {"249", mergeDay(1, 100), {{1100, 1}}},
        {"269", mergeDay(2, 5), {}},
        {"269", mergeDay(3, 19), {{5, 14}}},
        {"269", mergeDay(3, 20), {{6, 1}}},
        {"269", mergeDay(7, 2), {{12, 2}}},
        {"270", mergeDay(4, 3), {}},
        {"270", mergeDay(4, 6), {{3, 1}}},
        {"278", mergeDay(2, 35), {}},
        {"278", mergeDay(2, 42), {{201, 7}}},
        {"278", mergeDay(2, 43), {{201, 1}}},
        {"279", mergeDay(2, 71), {{203, 1}}},
        {"279", mergeDay(3, 71), {}},
        {"281", mergeDay(2, 35), {{201, 5}}},
        {"281", mergeDay(2, 51), {{202, 1}}},
        {"329", mergeDay(5, 1), {{501, 1}}},
        {"330", mergeDay(5, 8), {}},
        {"116", openDay(1), {}},
        {"116", openDay(4), {{1, 3}}},
        {"116", openDay(5), {{2, 1}}},
        // Day 1000 and later still belong to their own merge count.
        {"141", openDay(1005), {}},
        {"269", mergeDay(2, 1006), {{4, 938}}},
        // So does a day that no server has, and a merge count too large for a day code.
        {"269", mergeDay(3, -5), {}},
        {"269", {.mergeCount = std::numeric_limits<Int>::max(), .mergeDay = 2}, {{12, 2}}},
    };
    for (const auto& [table, age, stage] : cases) {
        const std::optional<OpenActivity> activity = findOpen(table, age);
        // An activity missing from the open list and one listed without a stage both compare equal
        // to an expected empty stage.
        EXPECT_EQ(activity ? activity->stage : std::nullopt, stage) << table << ", " << age;
    }
}

TEST(Calendar, OnlyARealEndDayEndsACycle) {
    // The calendar holds nothing but this cycle, under merge count 1, so no scheduled stage can
    // take its place.
    const auto stageOn = [](Int day, Cycle cycle) {
        return openStage({.x_round_cfg = Cycles{{1, std::move(cycle)}}}, mergeDay(1, day));
    };
    // An end_day of 999 sets no end. Day 1001 lies 1000 days after begin_day, a whole number of
    // 5-day rounds, so it is day 1 of a new round.
    EXPECT_EQ(stageOn(1001, {.begin_day = 1, .round_days = 5, .end_day = 999, .round_stage = {101}}),
              (OpenStage{101, 1}));
    // The end day itself is still open: day 20 is the last day of the fourth round, and day 21
    // would start a fifth.
    EXPECT_TRUE(stageOn(20, {.begin_day = 1, .round_days = 5, .end_day = 20, .round_stage = {101}}));
    EXPECT_FALSE(stageOn(21, {.begin_day = 1, .round_days = 5, .end_day = 20, .round_stage = {101}}));
    // A round of 0 days must give no stage and must not be used as a divisor; a cycle that lists
    // no stages gives none either.
    EXPECT_FALSE(stageOn(3, {.begin_day = 1, .round_days = 0, .round_stage = {101}}));
    EXPECT_FALSE(stageOn(3, {.begin_day = 1, .round_days = 5}));
}

TEST(Calendar, AReplayedWeekHasTheWeightOfTheWeekItReplays) {
    const Calendar& calendar = content()[kDirectPurchase].calendar;
    // Weights repeat with the 28-day round: days 64 and 92 after merge 2 share 20605, and days 63
    // and 91 share 20905. Where no stage is open there is no weight.
    const std::pair<ServerAge, std::optional<Int>> cases[] = {
        {openDay(7), 810},        {openDay(8), 1800},       {mergeDay(1, 40), {}},
        {mergeDay(2, 15), 20308}, {mergeDay(2, 63), 20905}, {mergeDay(2, 64), 20605},
        {mergeDay(2, 91), 20905}, {mergeDay(2, 92), 20605}};
    for (const auto& [age, weight] : cases) EXPECT_EQ(sortWeight(calendar, age), weight) << age;

    EXPECT_EQ(priorityOf(content(), 900000175), 12);
    EXPECT_FALSE(priorityOf(content(), 900000248));
}

TEST(Calendar, TheOpenListPutsTheLightestFirstAndTheUnweightedLast) {
    std::vector<std::string_view> tables;
    for (const OpenActivity& activity : openActivities(content(), mergeDay(2, 20))) {
        // These views are read after the list is gone, so the table names must be stored outside
        // it.
        tables.push_back(activity.table.substr(std::strlen("ActivityConf_900000")));
    }
    EXPECT_THAT(tables,
                ElementsAre("116_135", "116_115", "116_67", "141", "142", "248", "249", "269", "270", "274"));
}

template <class Staged>
void expectABodyForEachStage(const Staged& stages) {
    // Equal sizes, together with the lookup of each key below, mean that no body is left without a
    // scheduled stage.
    EXPECT_EQ(stageBodies(stages).size(), stages.calendar.x_stage_cfg.size());
    for (const auto& [key, days] : stages.calendar.x_stage_cfg) {
        const ServerDay first = dayOfCode(days.first);
        // The stage's first day code is turned back into a server age, so the search by day and
        // the search by key must meet at the same body.
        const auto* body = openBody(stages, mergeDay(first.mergeCount, first.day));
        // This compares addresses, not contents; the null check comes first because two failed
        // lookups would compare equal.
        EXPECT_TRUE(body && body == stageBodies(stages).find(key)) << "stage " << key;
    }
    // A stage that a cycle replays needs a body too, even if the schedule does not reach it on
    // that day.
    for (const auto& [mergeCount, cycle] : stages.calendar.x_round_cfg.value_or(Cycles{})) {
        for (const Int key : cycle.round_stage) {
            EXPECT_TRUE(stageBodies(stages).contains(key)) << "stage " << key;
        }
    }
}

TEST(Calendar, EveryStageFindsItsBodyWhereverTheTableKeepsIt) {
    // The tables have different types, so a fold calls the template once for each instead of
    // looping over a list.
    const auto atTheTop = [](const auto&... tables) { (expectABodyForEachStage(content()[tables]), ...); };
    const auto underKey1 = [](const auto&... tables) {
        (expectABodyForEachStage(content()[tables].stages), ...);
    };
    atTheTop(kDirectPurchase, kSpecialPurchase, kBuyOneGetOne, kHuntCarnival);
    underKey1(kLimitedSale, kMonsterHunter, kLuckyWheel, kTrialChallenge, kLuckyGrandPrize,
              kPermanentRecharge, kPermanentMysteryShop, kGratitudePack, kCelebrationWheel, kTokenExchange);
}

TEST(Bundles, FollowOneAnotherWeekByWeekWithinTheirMergeCount) {
    // The position in the outer array is the merge count, and the position in a row is the week.
    const std::vector<Int> weeksByMerge[] = {{116, 240, 244, 140},
                                             {175, 130, 132, 133, 144},
                                             {149, 271, 274, 273, 275},
                                             {285, 286, 290, 293, 295},
                                             {308},
                                             {332},
                                             {354},
                                             {}};
    for (Int mergeCount = 0; mergeCount < std::ssize(weeksByMerge); ++mergeCount) {
        for (Int day = 1; day <= 43; ++day) {
            // Weeks count from 1: days 1 to 7 give 1 and day 8 gives 2. Day 43 gives week 7, past
            // the longest row, so the end of the last bundle is covered as well.
            const Int* bundle = atPosition(weeksByMerge[mergeCount], (day + 6) / 7);
            const ServerAge age = mergeCount == 0 ? openDay(day) : mergeDay(mergeCount, day);
            EXPECT_EQ(openBundles(age), bundle ? std::vector{*bundle} : std::vector<Int>{}) << age;
        }
    }
}

TEST(Bundles, OfferTheSectionsInForceInTheirPanels) {
    using Panels = std::map<Int, std::vector<Int>>;
    const auto panels = [](const BundleTable& table, ServerAge age) {
        Panels bySection;
        // A section that is not in force has no key in the map, while one in force without a panel
        // has an empty list, as section 4 does on day 5 after merge 5. The next day its key is
        // gone.
        for (const OpenSection& open : sectionsInForce(content(), table, age)) {
            bySection[open.key] = panelsOf(*open.section);
        }
        return bySection;
    };
    EXPECT_EQ(panels(kOpenWeek1, openDay(1)), (Panels{{1, {1}}, {30, {10}}}));
    EXPECT_EQ(panels(kMerge5Week1, mergeDay(5, 5)), (Panels{{1, {4}}, {2, {1, 2}}, {3, {8}}, {4, {}}}));
    EXPECT_EQ(panels(kMerge5Week1, mergeDay(5, 6)), (Panels{{1, {4}}, {2, {1, 2}}, {3, {8}}}));
    // The investment, section 3, is switched off.
    EXPECT_EQ(panels(kMerge1Week2, mergeDay(1, 8)), (Panels{{4, {2}}}));
    // The bundle counts open days, but its section merge days.
    EXPECT_THAT(panels(kMerge1Week4, {.openDay = 25, .mergeCount = 1, .mergeDay = 3}), IsEmpty());
    // The fourth week starts on day 22, which makes day 24 its third day.
    EXPECT_EQ(sectionsInForce(content(), kMerge1Week4, mergeDay(1, 24)).at(0).day, 3);
}

TEST(Bundles, EverySectionReadsAsTheKindThatWasWritten) {
    for (const Configuration& configuration : configurations()) {
        // This check must come before the bundle pointer is followed, which is done for week
        // bundles alone.
        if (configuration.layout != Layout::WeekBundle) continue;
        // A section taken for another kind would lose fields.
        EXPECT_TRUE(table::toValue(content()[*configuration.bundle]) ==
                    content().open(configuration.name).root())
            << configuration.name;
    }
    EXPECT_NE(buyOneGetOneTexts(content()), nullptr);
}

}  // namespace
}  // namespace rules::activities
