/*
 * Checks the daily calendar and the weekly tasks against the real content. The calendar tests
 * filter one group of entries by weekday, time of day and server age, and compare the ids that
 * remain, in order. The weekly tests take a group of stages per task, ask which stages are due,
 * and then walk the whole table to pin its totals. Hand-made entries are used where a single gate
 * has to be tested apart from the stored rows.
 */
#include "rules/liveness/DailyCalendar.h"
#include "rules/liveness/WeeklyTasks.h"
#include "rules/text/RichText.h"
#include "support/Content.h"

namespace rules::liveness {
namespace {

using items::ItemAmount;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum Weekday;

Group<CalendarEntry> calendar() {
    return content()[ActivityShowData].find(1);
}

std::vector<Int> idsOf(const std::vector<CalendarEntry>& entries) {
    std::vector<Int> ids;
    for (const CalendarEntry& entry : entries) ids.push_back(entry.id);
    return ids;
}

Group<WeeklyStage> task(Int id) {
    return content()[LivenessWeekData].find(id);
}

TEST(DailyCalendar, ListsTheSlotsOfAWeekday) {
    // 41, 42, 45, 46 and 47 run every day; the camp chase, 48, waits for a merge.
    const std::tuple<Weekday, ServerAge, std::vector<Int>> cases[] = {
        {Monday, openDay(1), {41, 42, 43, 45, 46, 47, 49}},
        {Tuesday, openDay(1), {41, 42, 44, 45, 46, 47}},
        {Wednesday, mergeDay(6, 1200), {41, 42, 43, 45, 46, 47, 49}},
        {Thursday, mergeDay(1, 1), {41, 42, 44, 45, 46, 47}},
        {Friday, openDay(1200), {41, 42, 43, 45, 46, 47, 49}},
        {Saturday, openDay(7), {41, 42, 44, 45, 46, 47}},
        {Saturday, mergeDay(1, 1), {41, 42, 44, 45, 46, 47, 48}},
        {Sunday, openDay(7), {41, 42, 43, 45, 46, 47}},
        {Sunday, mergeDay(3, 40), {41, 42, 43, 45, 46, 47, 48}},
    };
    for (const auto& [day, age, ids] : cases) {
        // The weekday is cast so that a failure can print it as a number.
        EXPECT_EQ(idsOf(entriesOn(calendar(), day, age)), ids) << static_cast<Int>(day) << ", " << age;
    }
}

TEST(DailyCalendar, ASlotRunsFromItsStartUntilItsEnd) {
    const std::tuple<Weekday, Int, std::vector<Int>> cases[] = {
        {Monday, 115959, {}}, {Monday, 120000, {41}},  {Monday, 120959, {41}},
        {Monday, 121000, {}}, {Friday, 180500, {42}},  {Sunday, 190000, {43}},
        {Sunday, 191000, {}}, {Tuesday, 190000, {44}}, {Saturday, 200500, {}}};
    for (const auto& [day, time, ids] : cases) {
        // Times are read as hours, minutes and seconds in one number: 120959 is 12:09:59 and still
        // inside the slot, while 121000 is its end and already outside.
        EXPECT_EQ(idsOf(entriesRunning(calendar(), day, TimeOfDay{time}, openDay(3))), ids) << time;
    }
}

TEST(DailyCalendar, AnEntryIsOfferedInsideItsMergeGates) {
    const CalendarEntry entry{.mergeDay = 3, .mergeCnt = 2, .mergeCntMax = 3, .mergeDayMax = 5};
    // Both ranges include their ends: merge counts 2 to 3 and days 3 to 5.
    for (const ServerAge age : {mergeDay(2, 3), mergeDay(2, 5), mergeDay(3, 4)}) {
        EXPECT_TRUE(isOffered(entry, age)) << age;
    }
    // The ages fail in turn by having no merge, too low a count, a day too early, a day too late,
    // a day too early at the higher count, and too high a count.
    for (const ServerAge age :
         {openDay(4), mergeDay(1, 4), mergeDay(2, 2), mergeDay(2, 6), mergeDay(3, 2), mergeDay(4, 4)}) {
        EXPECT_FALSE(isOffered(entry, age)) << age;
    }

    // Day 1000 is later than 999 and must still be refused.
    EXPECT_FALSE(isOffered({.mergeDay = 999, .mergeCnt = 1}, mergeDay(1, 1000)));
    EXPECT_FALSE(isOffered({.activity_open = 0}, openDay(1)));
}

TEST(DailyCalendar, TheSlotsOfAnEventShareAllButIdAndTimes) {
    const CalendarEntry noon = calendar().atPosition(1).value();
    CalendarEntry evening = calendar().atPosition(2).value();
    // With the id and both times made equal, comparing the whole records proves that no other
    // field differs.
    evening.id = noon.id;
    evening.time_start = noon.time_start;
    evening.time_end = noon.time_end;
    EXPECT_EQ(evening, noon);

    const std::vector<text::Line> schedule = text::parseRichText(noon.time_desc);
    // Fatal, because the lines below index into the schedule.
    ASSERT_EQ(schedule.size(), 2u);
    EXPECT_EQ(schedule[0].back(), (text::Run{"12:00~12:10", {text::Color{0, 255, 0}}}));
    EXPECT_EQ(schedule[1].back().text, "18:00~18:10");

    EXPECT_THAT(prizeOf(noon), ElementsAre(ItemAmount{5, 1}, ItemAmount{1, 1}, ItemAmount{7, 1}));
    EXPECT_FALSE(mayJoin(noon, PackedLevel{99}));
    EXPECT_TRUE(mayJoin(noon, PackedLevel{100}));
}

TEST(DailyCalendar, AnEmptyRuleTextIsStillARecord) {
    const Rows<RuleText>& texts = content()[ActivityRuleLanguageData];
    // A row whose text is empty is found and equals a record with just its id, whereas 107 below
    // has no row at all.
    for (Int id = 101; id <= 106; ++id) EXPECT_EQ(texts.find(id), RuleText{.activity_id = id});
    for (const Int id : {201, 210, 211, 221, 231, 241}) {
        EXPECT_TRUE(texts.find(id).value().desc.str().starts_with("1")) << id;
    }
    EXPECT_FALSE(texts.find(107));

    EXPECT_TRUE(content()[ActivitySettleData].empty());
    EXPECT_FALSE(content()[ActivitySettleData].find(1));
}

TEST(WeeklyTasks, StagesFallDueAtTheirThresholds) {
    EXPECT_THAT(stagesDue(task(5), 29), IsEmpty());
    EXPECT_THAT(stagesDue(task(5), 50), ElementsAre(1, 2));
    // The last argument names stages already claimed. At 100 points the third stage is reached
    // too, so 1 and 3 remain.
    EXPECT_THAT(stagesDue(task(5), 100, {2}), ElementsAre(1, 3));
    EXPECT_THAT(stagesDue(task(32), 4), ElementsAre(1));
    EXPECT_THAT(stagesDue(task(3), 100), IsEmpty());
}

TEST(WeeklyTasks, LaterStagesShowTheFirstStagesColumnsWithTheirOwnThreshold) {
    const WeeklyStage second = task(17).atPosition(2).value();
    // The description must contain this stage's own threshold, with no percent placeholder left in
    // it.
    EXPECT_THAT(descriptionOf(second), testing::AllOf(HasSubstr("300000"), Not(HasSubstr("%"))));
    EXPECT_EQ(second.icon, 6);
    EXPECT_EQ(second.icon_label, "钻石");
    EXPECT_EQ(second.link, 15021);
    for (const WeeklyStage& stage : task(1)) EXPECT_FALSE(stage.link) << stage.stage;

    // Reads the same stage straight from the stored value, without going through the table. The
    // columns are blank there, which proves that the icon, label and link seen above were filled
    // in from the first stage.
    const auto stored = table::fromValue<WeeklyStage>(content().open(LivenessWeekData.name).root()[17][2]);
    EXPECT_EQ(stored.condition, 300000);
    EXPECT_TRUE(stored.condition_desc.empty() && stored.icon_label.empty() && !stored.icon && !stored.link);
}

TEST(WeeklyTasks, PointsAreTenAnItemSaveInThreeStages) {
    Int stages = 0;
    Int points = 0;
    Int thresholds = 0;
    std::vector<std::array<Int, 3>> exceptions;
    for (const Group<WeeklyStage> group : content()[LivenessWeekData]) {
        // Starts again at 0 for each task, so thresholds must be positive and rise strictly within
        // a task but not from one task to the next.
        Int below = 0;
        for (const WeeklyStage& stage : group) {
            ++stages;
            points += stage.prize_active;
            thresholds += stage.condition;
            EXPECT_GT(stage.condition, below) << stage.id << "/" << stage.stage;
            below = stage.condition;
            // The rule is ten points for each piece of the first prize item; a first prize of 2
            // would give 20.
            if (stage.prize_active != 10 * prizeOf(stage).at(0).count) {
                exceptions.push_back({stage.id, stage.stage, stage.prize_active});
            }
        }
    }
    EXPECT_EQ(stages, 32);
    EXPECT_EQ(points, 1595);
    EXPECT_EQ(thresholds, 912091);
    // Comparing the full list catches a new exception as well as one that has disappeared.
    EXPECT_EQ(exceptions, (std::vector<std::array<Int, 3>>{{1, 1, 5}, {1, 2, 15}, {24, 1, 5}}));
}

}  // namespace
}  // namespace rules::liveness
