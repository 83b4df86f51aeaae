/*
 * Pins the comparisons that decide whether a server is old enough for something, on plain numbers
 * and without any table. Single day gates come first, then windows with two ends, merge gates and
 * the code that packs a merge count and a day into one number. The value 999 runs through them as
 * a mark: as a gate day it means never, as a window's end it means no end.
 */
#include "support/Content.h"

namespace rules {
namespace {

// The mark is matched exactly: a day gate of 999 fails even on day 100000, while 1000 is an
// ordinary threshold again. A gate of 0 is met from the start.
TEST(ServerAge, ADayGateOfTheLastDayIsNeverMetWhileOtherGatesOf999Are) {
    const struct {
        Int gate, value;
        bool dayMet, otherMet;
    } cases[] = {
        {0, 0, true, true},         {0, 1, true, true},        {0, 5000, true, true},
        {1, 0, false, false},       {1, 1, true, true},        {30, 29, false, false},
        {30, 30, true, true},       {30, 31, true, true},      {998, 997, false, false},
        {998, 998, true, true},     {998, 999, true, true},    {998, 1000, true, true},
        {999, 998, false, false},   {999, 999, false, true},   {999, 1000, false, true},
        {999, 100000, false, true}, {1000, 999, false, false}, {1000, 1000, true, true},
        {1000, 1001, true, true},
    };
    for (const auto& [gate, value, dayMet, otherMet] : cases) {
        EXPECT_EQ(dayGateMet(gate, value), dayMet) << "day " << gate << " on " << value;
        // A level, a VIP level, a score or an amount of 999 is a plain threshold.
        EXPECT_EQ(lowerGateMet(gate, value), otherMet) << "level " << gate << " at " << value;
    }
}

TEST(ServerAge, WindowsIncludeBothEndsAndKnowTheSentinels) {
    // A bound of 0, 999 or 99999 leaves the window open, but a gate of 999 keeps it shut whatever
    // the bound.
    const struct {
        Int gate, bound, value;
        bool met;
    } cases[] = {{7, 15, 6, false},      {7, 15, 7, true},         {7, 15, 15, true},
                 {7, 15, 16, false},     {0, 6, 1, true},          {16, 0, 5000, true},
                 {0, 999, 1000, true},   {1, 99999, 100000, true}, {1, 1, 0, false},
                 {1, 1, 1, true},        {1, 1, 2, false},         {999, 0, 1000, false},
                 {999, 999, 999, false}, {998, 999, 1000, true}};
    for (const auto& [gate, bound, value, met] : cases) {
        EXPECT_EQ(dayWindowMet(gate, bound, value), met) << gate << " to " << bound << " on " << value;
    }
}

TEST(ServerAge, AMergeGateStaysMetAfterLaterMergesUnlessItIsNever) {
    // A later merge outweighs the day, so {1, 30} is met on day 1 of merge 2. Count 99 or day 999
    // is never met, even at merge 100 or 3.
    const struct {
        ServerDay gate;
        ServerAge age;
        bool met;
    } cases[] = {{{0, 0}, openDay(1), true},         {{1, 0}, openDay(1005), false},
                 {{1, 8}, mergeDay(1, 7), false},    {{1, 8}, mergeDay(1, 8), true},
                 {{1, 30}, mergeDay(2, 1), true},    {{2, 1}, mergeDay(1, 1200), false},
                 {{99, 1}, mergeDay(100, 5), false}, {{2, 999}, mergeDay(2, 1000), false},
                 {{2, 999}, mergeDay(3, 1), false}};
    for (const auto& [gate, age, met] : cases) {
        EXPECT_EQ(mergeGateMet(gate, age), met) << gate.mergeCount << "/" << gate.day << " at " << age;
    }
}

TEST(ServerAge, ADayCodeNeverSpillsIntoTheNextMergeCount) {
    EXPECT_EQ(dayCode(openDay(12).today()), 12);
    EXPECT_EQ(dayCode(mergeDay(3, 5).today()), 3005);
    // The code is merge count times 1000 plus the day, capped at 999. Uncapped, day 1005 would
    // read as day 5 of merge 1.
    EXPECT_EQ(dayCode(openDay(1005).today()), 999);
    EXPECT_EQ(dayCode(mergeDay(2, 1000).today()), 2999);
}

}  // namespace
}  // namespace rules
