/*
 * Checks the festival rules on the loaded festival 13 and on small ones built in place: filling
 * gaps in picture settings, finding the days on which a sub-activity is open, and offering packs
 * by server age. openSubActivities counts on the same day ranges that openingDays yields, and a
 * pack found through packsFor goes on to offerOf and packRefusal.
 */
#include "rules/festival/Festival.h"
#include "support/Content.h"

namespace rules::festival {
namespace {

const Festival& festival13() {
    return content()[Festival13].at(13);
}

// Each of the three has one part set: an offset, a size and a path in turn. The set part stays and
// the other two come from the defaults.
TEST(Festival, ATripleKeepsItsHolesForTheWindowToFill) {
    const ResourceTriple defaults{"default.png", Size{1, 2}, Offset{3, 4}};
    EXPECT_EQ(withDefaults(festival13().tab_bg, defaults),
              (ResourceTriple{"default.png", Size{1, 2}, Offset{-2, 5}}));
    EXPECT_EQ(withDefaults(festival13().tab_icon, defaults),
              (ResourceTriple{"default.png", Size{176, 56}, Offset{3, 4}}));
    EXPECT_EQ(withDefaults(festival13().modules.at(0).icon, defaults),
              (ResourceTriple{"ui/jpg/Festival_01/st_fs13_36.jpg", Size{1, 2}, Offset{3, 4}}));
}

// A start of 0 means day 1, and a length of 0 runs to the end. {3, 2} covers days 3 to 3 + 2 - 1 =
// 4, and {6, 5} is cut at day 7. With INT64_MAX, adding start and length directly would overflow.
TEST(Festival, ASubActivityOpensForItsDaysWithinTheFestival) {
    const std::tuple<Int, Int, std::optional<FestivalDays>> cases[] = {
        {0, 0, {{1, 7}}}, {3, 2, {{3, 4}}}, {3, 0, {{3, 7}}},         {0, 1, {{1, 1}}},
        {3, 4, {{3, 6}}}, {6, 5, {{6, 7}}}, {7, INT64_MAX, {{7, 7}}}, {8, 1, {}}};
    for (const auto& [start, length, days] : cases) {
        EXPECT_EQ(openingDays({.start_day = start, .open_day = length}, 7), days) << start << ' ' << length;
    }

    const Festival festival{.modules = {{}, {.start_day = 3, .open_day = 2}}};
    const std::pair<Int, std::size_t> tabs[] = {{0, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 1}, {8, 0}};
    for (const auto& [day, count] : tabs) EXPECT_EQ(openSubActivities(festival, day, 7).size(), count) << day;

    EXPECT_FALSE(opensFor(festival13(), 99));
    EXPECT_TRUE(opensFor(festival13(), 100));
}

TEST(Festival, SellsEachPackOnceFromTheFourthMergeOn) {
    const SubActivity& groupPurchase = festival13().modules.at(0);
    EXPECT_EQ(packsFor(groupPurchase, mergeDay(3, 1)), nullptr);
    EXPECT_EQ(packsFor({}, mergeDay(4, 1)), nullptr);
    const Packs* packs = packsFor(groupPurchase, mergeDay(4, 1));
    ASSERT_NE(packs, nullptr);
    // This compares pointers: a later merge gets the very same packs.
    EXPECT_EQ(packsFor(groupPurchase, mergeDay(9, 1)), packs);

    const Pack& third = packs->at(3);
    EXPECT_EQ(third.award.at(1), (activities::Reward{items::kBoundDiamonds, 9600}));
    EXPECT_EQ(offerOf(groupPurchase, third), (RechargeOffer{14, 3}));
    EXPECT_EQ(packRefusal(third, 0), std::nullopt);
    EXPECT_EQ(packRefusal(third, 1), activities::Refusal::LimitReached);
}

}  // namespace
}  // namespace rules::festival
