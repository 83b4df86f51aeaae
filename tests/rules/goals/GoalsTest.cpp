/*
 * Checks how points, days and deeds turn into achievement levels, met chapter goals and the prizes
 * for them, using the loaded tables. A level lookup gives the highest threshold reached, while the
 * prize and goal lookups give a list of numbers in ascending order. Prizes already taken are
 * passed in by the caller and left out of that list. prizeOf then turns a single table entry into
 * its items.
 */
#include "rules/goals/Achievements.h"
#include "rules/goals/Chapters.h"
#include "support/Content.h"

namespace rules::goals {
namespace {

using attributes::AttributeSet;
using items::ItemAmount;
using testing::ElementsAre;
using testing::IsEmpty;
using enum attributes::Code;

Group<ChapterGoal> firstChapter() {
    return content()[AncientChaptersData].find(1);
}

// The thresholds are totals, not steps: 66300 points reach level 26, although the 26 thresholds
// add up to 843100. Below the first one there is neither a level nor a bonus, and more points than
// the last one needs change nothing.
TEST(Achievements, TheLevelIsTheHighestReached) {
    EXPECT_FALSE(achievementLevel(content(), 6399));
    EXPECT_FALSE(achievementBonus(content(), 6399, Profession::Warrior));
    for (const auto& [points, level] :
         {std::pair{6400, 1}, {7899, 1}, {46999, 20}, {47000, 21}, {66300, 26}, {110606, 26}}) {
        EXPECT_EQ(achievementLevel(content(), points).value().level, level) << points;
    }

    Int needed = 0;
    for (const AchievementLevel& level : content()[AchievementData]) needed += level.req_value;
    EXPECT_EQ(needed, 843100);
}

// At 23100 points Warrior and Priest get the same five values, and only the first two codes
// differ.
TEST(Achievements, EveryLevelGrantsEveryProfessionASetThatGrows) {
    EXPECT_EQ(achievementBonus(content(), 23100, Profession::Warrior),
              (AttributeSet{{c, 1632}, {d, 3264}, {a7, 434}, {a8, 6120}, {a0, 18360}}));
    EXPECT_EQ(achievementBonus(content(), 23100, Profession::Priest),
              (AttributeSet{{g, 1632}, {h, 3264}, {a7, 434}, {a8, 6120}, {a0, 18360}}));

    ASSERT_EQ(content()[AchievementData].size(), 26u);
    for (const Profession profession : kProfessions) {
        const attributes::CodePair attack = attributes::attackCodes(profession);
        // It starts empty for each profession, so level 1 is compared with an empty set and each
        // later level with the one before it.
        AttributeSet below;
        for (const AchievementLevel& level : content()[AchievementData]) {
            SCOPED_TRACE(testing::Message()
                         << "profession " << codeOf(profession) << ", level " << level.level);
            // Reaching a threshold exactly is enough, so a level's own req_value yields the set of
            // that level.
            const std::optional<AttributeSet> set = achievementBonus(content(), level.req_value, profession);
            ASSERT_TRUE(set);
            // These four must rise with each level. The a7 value may stand still, hence the looser
            // check after the loop.
            for (const attributes::Code code : {attack.min, attack.max, a8, a0}) {
                EXPECT_GT((*set)[code], below[code]);
            }
            EXPECT_GE((*set)[a7], below[a7]);
            below = *set;
        }
    }
}

// 23100 points reach level 10. 66300 points reach level 26, which makes the prizes of levels 10
// and 20 due, and passing {10} as taken leaves only 20.
TEST(Achievements, OnlyEveryTenthLevelHasAnItemAndItFallsDueOnce) {
    EXPECT_THAT(levelPrizesDue(content(), 23099), IsEmpty());
    EXPECT_THAT(levelPrizesDue(content(), 23100), ElementsAre(10));
    EXPECT_THAT(levelPrizesDue(content(), 66300), ElementsAre(10, 20));
    EXPECT_THAT(levelPrizesDue(content(), 66300, {10}), ElementsAre(20));
    EXPECT_EQ(prizeOf(content()[AchievementData].find(20).value()), (ItemAmount{16010020, 1}));
}

// Stage 4 needs day 5, so day 4 yields three stages. On day 5, stages 1 and 2 are passed as taken
// and drop out, which leaves 3 and 4.
TEST(Achievements, TaskStagesFallDueByDaysAndPayByStage) {
    const Group<AchievementStage> logins = content()[AchievementTaskData].find(101);
    EXPECT_THAT(stagesDue(logins, 4), ElementsAre(1, 2, 3));
    EXPECT_THAT(stagesDue(logins, 5, {1, 2}), ElementsAre(3, 4));
    EXPECT_THAT(prizeOf(logins.atPosition(4).value()), ElementsAre(ItemAmount{37, 3687}));

    Int paid = 0;
    for (const AchievementStage& stage : logins) paid += prizeOf(stage).at(0).count;
    EXPECT_EQ(paid, 110606);
}

// Goals 2, 7 and 11 share one measure and open in turn, at 1, 20 and 21. Worn pieces are counted
// by least grade: three of grade 1 meet goal 8, six meet goal 12, and three of grade 2 meet goal
// 14, where {2, 3, 2} passes because a higher grade counts too. A temple kill of 4699 misses goal
// 13 and 4700 meets it. An entry with 0 times done meets nothing.
TEST(Chapters, EachGoalIsMetByItsOwnMeasure) {
    using enum GoalCondition;
    const std::pair<ChapterProgress, std::vector<Int>> cases[] = {
        {{}, {}},
        {{.divinePower = 1}, {2}},
        {{.divinePower = 20}, {2, 7}},
        {{.divinePower = 21}, {2, 7, 11}},
        {{.wornGrades = {1, 1}}, {}},
        {{.wornGrades = {1, 1, 1}}, {8}},
        {{.wornGrades = {1, 1, 1, 1, 2, 2}}, {8, 12}},
        {{.wornGrades = {2, 3, 2}}, {8, 14}},
        {{.templeKills = {4699, 4000}}, {}},
        {{.templeKills = {4700}}, {13}},
        {{.timesDone = {{EnterVilla, 1}, {Floor1SecondBoss, 0}, {Floor3FirstBoss, 2}}}, {1, 9}},
    };
    for (const auto& [progress, met] : cases) EXPECT_EQ(goalsMet(firstChapter(), progress), met);
    EXPECT_THAT(prizeOf(firstChapter().atPosition(3).value()),
                ElementsAre(ItemAmount{60036801, 8}, ItemAmount{60012004, 8}));
}

TEST(Chapters, EachGoalLeadsToItsPlaceAndPaysBothItemsAlike) {
    using enum GoalCondition;
    struct Goal {
        GoalCondition condition;
        Int jump;
        Int count;
        std::optional<std::array<Int, 2>> ids;
    };
    // The order is that of the table. Only the six goals of the floor bosses have ids, and there
    // the second id is the first plus 10.
    const Goal goals[] = {
        {EnterVilla, 82000003, 5, {}},
        {DivinePower, 87000005, 5, {}},
        {Floor1FirstBoss, 82000005, 8, {{2201, 2211}}},
        {Floor1SecondBoss, 82000005, 8, {{2202, 2212}}},
        {Floor2FirstBoss, 82000006, 10, {{2203, 2213}}},
        {Floor2SecondBoss, 82000006, 10, {{2204, 2214}}},
        {DivinePower, 87000005, 10, {}},
        {WearEquipment, 82000004, 5, {}},
        {Floor3FirstBoss, 82000007, 10, {{2205, 2215}}},
        {Floor3SecondBoss, 82000007, 10, {{2206, 2216}}},
        {DivinePower, 87000005, 10, {}},
        {WearEquipment, 82000004, 5, {}},
        {TempleBosses, 82000004, 10, {}},
        {WearEquipment, 82000004, 10, {}},
    };
    // This has to stop the test before the loop, where value() would throw on a chapter with fewer
    // goals.
    ASSERT_EQ(firstChapter().size(), std::size(goals));
    Int subId = 0;
    for (const auto& [condition, jump, count, ids] : goals) {
        // Positions count from 1, so the increment comes before the lookup.
        const ChapterGoal goal = firstChapter().atPosition(++subId).value();
        EXPECT_EQ(goal.sub_id, subId);
        EXPECT_EQ(goal.req_type, condition) << subId;
        EXPECT_EQ(goal.jump_id, jump) << subId;
        EXPECT_THAT(prizeOf(goal), ElementsAre(ItemAmount{60036801, count}, ItemAmount{60012004, count}))
            << subId;
        EXPECT_EQ(activeIds(goal), ids) << subId;
    }
}

TEST(Chapters, OnlyTwoWholeNumbersAreActiveIds) {
    EXPECT_EQ(activeIds(firstChapter().atPosition(10).value()), (std::array<Int, 2>{2206, 2216}));
    EXPECT_FALSE(activeIds(firstChapter().atPosition(1).value()));
    // One number, an empty half, a third part, a letter and a minus sign are each refused, and so
    // is a number of twenty digits, which is too large for 64 bits.
    for (const char* text : {"2201", "2201,", ",2211", "1,2,3", "1,x", "-1,2", "99999999999999999999,1"}) {
        EXPECT_FALSE(activeIds({.active_id = text})) << text;
    }
}

}  // namespace
}  // namespace rules::goals
