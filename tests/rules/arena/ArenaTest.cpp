/*
 * Checks the arena's ladder and prize tables against formulas written out here, so that a changed
 * row shows up as a difference from its rule. The ladder tests derive grade, star, tier and score
 * from a level number and compare them with the stored rows, then look levels up by score. The
 * prize tests do the same with a factor for each position, and check which row a standing or rank
 * selects. Stage 1 or 2, chosen by the server's age, picks the group of rows for daily and serial
 * prizes. The tests only read content().
 */
#include <fmt/core.h>

#include "rules/arena/Ladder.h"
#include "rules/arena/Prizes.h"
#include "support/Content.h"

namespace rules::arena {
namespace {

using items::ItemAmount;
using testing::ElementsAre;

/// What a tier is called, and its first grade.
struct Tier {
    std::string_view name;
    // Grades run on across tiers, so this is also what turns a grade into its number within the
    // tier: grade 10 is 10 - 7 + 1 = 4 in the third tier.
    Int firstGrade;
};
constexpr std::array<Tier, 5> kTiers{{{"青铜", 1}, {"白银", 4}, {"黄金", 7}, {"钻石", 11}, {"王者", 16}}};

Int tierOfGrade(Int grade) {
    // Counts the tiers that have begun by this grade, which needs kTiers in ascending order. Grade
    // 10 has passed 1, 4 and 7 but not 11, giving 3. The result counts from 1, so indexing kTiers
    // takes one off, and a grade below 1 gives 0.
    Int tier = 0;
    while (tier < std::ssize(kTiers) && kTiers[tier].firstGrade <= grade) ++tier;
    return tier;
}

/// The score that a level needs, in the closed form of its tier.
Int requiredScore(Int tier, Int level) {
    // Each tier starts from the score of the last level before it: 35 * 9 = 315, 315 + 50 * 9 =
    // 765, 765 + 70 * 12 = 1605 and 1605 + 95 * 15 = 3030. A change to one rate therefore shifts
    // the base of each later tier.
    switch (tier) {
        case 1: return 35 * level;
        case 2: return 315 + 50 * (level - 9);
        case 3: return 765 + 70 * (level - 18);
        case 4: return 1605 + 95 * (level - 30);
        default: {
            // In the last tier the step itself grows by 5: 110, 115, 120 and so on. Level 60 has n
            // = 15, so 3030 + 1650 + 525 = 5205. The halving is exact because n * (n - 1) is even.
            const Int n = level - 45;
            return 3030 + 110 * n + 5 * n * (n - 1) / 2;
        }
    }
}

TEST(ArenaLadder, EveryLevelFollowsItsGradeAndTier) {
    const Rows<ArenaLevel>& levels = content()[ArenaLevelData];
    ASSERT_EQ(levels.size(), 60u);
    for (Int level = 1; level <= 60; ++level) {
        // A missing row becomes a default one and fails the comparison below under its level
        // number, instead of throwing and ending the loop.
        const ArenaLevel row = levels.find(level).value_or(ArenaLevel());
        // Three stars make a grade. Level 47 gives 46 / 3 + 1 = 16 and star 46 % 3 + 1 = 2, which
        // is the first grade of the fifth tier.
        const Int grade = (level - 1) / 3 + 1;
        const Int star = (level - 1) % 3 + 1;
        const Int tier = tierOfGrade(grade);
        const Tier& named = kTiers.at(tier - 1);
        EXPECT_EQ((std::array{row.level, row.stage, row.big_stage, row.req_score}),
                  (std::array{level, grade, tier, requiredScore(tier, level)}))
            << level;
        EXPECT_EQ(row.desc, fmt::format("{}{}段{}星", named.name, grade - named.firstGrade + 1, star))
            << level;
    }
}

TEST(ArenaLadder, AScoreHoldsTheHighestLevelItReaches) {
    struct Case {
        Int score, level, grade, tier, star;
    };
    for (const auto [score, level, grade, tier, star] : {Case{35, 1, 1, 1, 1},
                                                         {315, 9, 3, 1, 3},
                                                         {365, 10, 4, 2, 1},
                                                         {765, 18, 6, 2, 3},
                                                         {835, 19, 7, 3, 1},
                                                         {1700, 31, 11, 4, 1},
                                                         {3030, 45, 15, 4, 3},
                                                         {3140, 46, 16, 5, 1},
                                                         {5025, 59, 20, 5, 2},
                                                         {5205, 60, 20, 5, 3}}) {
        const ArenaLevel held = arenaLevel(content(), score).value();
        EXPECT_EQ((std::array{held.level, held.stage, held.big_stage, starOf(held)}),
                  (std::array{level, grade, tier, star}));
        // One point less must leave the player a level lower, which proves that the score is the
        // exact threshold. At 34 points the expected level is 0, the level of a default
        // ArenaLevel.
        EXPECT_EQ(arenaLevel(content(), score - 1).value_or(ArenaLevel()).level, level - 1);
    }
    // Scores past the last threshold stay at the top level.
    EXPECT_EQ(arenaLevel(content(), 99999).value().level, 60);
}

TEST(ArenaLadder, NamesCountTheGradeWithinItsTier) {
    EXPECT_EQ(content()[ArenaLevelData].find(47).value().desc, "王者1段2星");
    EXPECT_EQ(dailyPrize(content(), openDay(1), {.grade = 10}).value().name, "黄金4段");
    EXPECT_EQ(serialPrize(content(), openDay(1), {.rank = 2}).value().name, "至尊王者第二名");
}

TEST(ArenaLadder, EveryMergedServerIsInTheSecondStage) {
    // The number of days does not matter on a server that has not merged: day 1200 is still stage
    // 1.
    for (const ServerAge age : {openDay(1), openDay(1200)}) EXPECT_EQ(arenaStage(content(), age), 1) << age;
    for (const ServerAge age : {mergeDay(1, 1), mergeDay(1, 1200), mergeDay(2, 1), mergeDay(6, 30)}) {
        EXPECT_EQ(arenaStage(content(), age), 2) << age;
        EXPECT_EQ(dailyPrize(content(), age, {.grade = 1}).value().stage, 2) << age;
        EXPECT_EQ(challengePrize(content(), age), (ChallengePrize{2, {1}, {300}})) << age;
    }
}

TEST(ArenaLadder, ARobotsBodyCodeGivesProfessionAndSex) {
    EXPECT_EQ(bodyOf(content()[ArenaRobotClientData].find(3).value()), (Body{Profession::Priest, Sex::Male}));
    const Robot fourth = content()[ArenaRobotClientData].find(4).value();
    EXPECT_EQ(bodyOf(fourth), (Body{Profession::Warrior, Sex::Female}));
    EXPECT_EQ(fourth.weapon_look, 1011210);
    EXPECT_EQ(fourth.clothes_look, 1021212);
    // The tens digit gives the profession and the units digit the sex, so 41 is a male priest and
    // 12 a female warrior. These codes lack one of the two digits, hold a digit without a meaning,
    // or are negative.
    for (const Int code : {0, 1, 10, 13, 31, -11}) EXPECT_FALSE(bodyOf({.look = code})) << code;
}

/// A Chinese character takes three bytes that lead with E4 to E9; the marks between title and nickname take
/// three that lead with E2 or E3.
bool isNamedLikeAPlayer(std::string_view name) {
    // The name is read in steps of three bytes, so a length that is no multiple of three cannot
    // fit the pattern.
    if (name.size() % 3 != 0) return false;
    std::vector<bool> chinese;
    for (std::size_t i = 0; i < name.size(); i += 3) {
        const auto lead = static_cast<unsigned char>(name[i]);
        chinese.push_back(lead >= 0xE4 && lead <= 0xE9);
    }
    const auto mark = std::ranges::find(chinese, false);
    const auto title = mark - chinese.begin();
    // Without a mark this comes to -1, and the count of exactly one mark below refuses the name
    // anyway. An empty name fails in the same way.
    const auto nickname = chinese.end() - mark - 1;
    return std::ranges::count(chinese, false) == 1 && title >= 2 && title <= 3 && nickname >= 2 &&
           nickname <= 3;
}

TEST(ArenaLadder, EachRobotWearsTheSetOfItsBody) {
    const std::array<Int, 4> robots[] = {{1, 11, 1011210, 1021211},
                                         {2, 21, 1012210, 1022211},
                                         {3, 41, 1014210, 1024211},
                                         {4, 12, 1011210, 1021212},
                                         {5, 22, 1012210, 1022212}};
    // The equal size means that no robot beyond those listed can slip in. In the list, the fourth
    // digit of both looks repeats the profession digit of the code, and the last digit of the
    // clothes repeats the sex.
    ASSERT_EQ(content()[ArenaRobotClientData].size(), std::size(robots));
    for (const auto& [id, look, weapon, clothes] : robots) {
        const Robot robot = content()[ArenaRobotClientData].find(id).value();
        EXPECT_EQ((std::array{robot.id, robot.look, robot.weapon_look, robot.clothes_look}),
                  (std::array{id, look, weapon, clothes}));
        EXPECT_TRUE(isNamedLikeAPlayer(robot.name)) << robot.name;
    }
    // The first name has no mark at all; the second has one, but its title is a single character.
    EXPECT_FALSE(isNamedLikeAPlayer("铁血战狂"));
    EXPECT_FALSE(isNamedLikeAPlayer("铁★血战狂"));
}

TEST(ArenaPrizes, ATopPlaceIsPaidInsteadOfTheGrade) {
    // Rank 5 is the last that counts as a top place: grade 20 at rank 6 is paid as grade 20. Rank
    // 1 at grade 3 gets the top prize, so the low grade does not hold it back.
    const std::tuple<Standing, IntList, IntList> cases[] = {
        {{.grade = 6}, {17500, 14000}, {122500, 49000}},
        {{.grade = 7}, {19750, 15800}, {138250, 55300}},
        {{.grade = 11}, {23000, 18400}, {161000, 64400}},
        {{.grade = 20, .rank = 6}, {27500, 22000}, {192500, 77000}},
        {{.grade = 20, .rank = 5}, {28000, 22400}, {196000, 78400}},
        {{.grade = 3, .rank = 1}, {30000, 24000}, {210000, 84000}},
    };
    for (const ServerAge age : {openDay(9), mergeDay(1, 9)}) {
        for (const auto& [standing, daily, serial] : cases) {
            EXPECT_EQ(dailyPrize(content(), age, standing).value().prize_amouts, daily);
            EXPECT_EQ(serialPrize(content(), age, standing).value().prize_amouts, serial);
        }
    }
    // Neither the position of a top place nor its `level` is a grade.
    for (const Int grade : {0, 21, 101}) EXPECT_FALSE(dailyPrize(content(), openDay(9), {grade})) << grade;
}

TEST(ArenaPrizes, EveryRowPaysItsFactorAtTheRatesOfItsTable) {
    for (const Int stage : {1, 2}) {
        const Group<DailyPrize> daily = content()[ArenaDailyPrizeData].find(stage);
        const Group<SerialPrize> serial = content()[ArenaSerialPrizeData].find(stage);
        ASSERT_EQ(daily.size(), 25u);
        ASSERT_EQ(serial.size(), 25u);
        for (Int position = 1; position <= 25; ++position) {
            SCOPED_TRACE(testing::Message() << "stage " << stage << ", position " << position);
            // The factor jumps where a tier starts: position 6 gives 70 and position 7 gives 79,
            // so a day pays 250 * 79 = 19750 of item 16. Positions above 20 are the top places.
            const Int factor = position <= 6    ? 40 + 5 * position
                               : position <= 10 ? 65 + 2 * position
                                                : 70 + 2 * position;
            // Top places are stored from the lowest up: position 21 is rank 5 and position 25 is
            // rank 1, hence 26 - position.
            const Int level = position <= 20 ? position : kTopPlaceBase + 26 - position;
            const Int color = position <= 3 ? 4 : position <= 15 ? 3 : position <= 20 ? 2 : 1;
            const DailyPrize day = daily.atPosition(position).value();
            const SerialPrize run = serial.atPosition(position).value();
            EXPECT_EQ((std::array{day.stage, day.id, day.level, day.color}),
                      (std::array{stage, level, level, color}));
            EXPECT_EQ((std::array{run.stage, run.level, run.color}), (std::array{stage, level, color}));
            EXPECT_EQ(run.name, day.name);
            EXPECT_THAT(itemsOf(day), ElementsAre(ItemAmount{16, 250 * factor}, ItemAmount{1, 200 * factor}));
            EXPECT_THAT(itemsOf(run),
                        ElementsAre(ItemAmount{16, 1750 * factor}, ItemAmount{1, 700 * factor}));
        }
    }

    for (Int grade = 1; grade <= 20; ++grade) {
        // This prize has its own factors, with jumps at the same tier starts: 10 to 13, 16 to 20
        // and 28 to 32. Grade 11 gives 2 * 11 - 2 = 20, so 875 * 20 = 17500 of item 16.
        const Int factor = grade <= 6    ? grade + 4
                           : grade <= 10 ? grade + 6
                           : grade <= 15 ? 2 * grade - 2
                                         : 2 * grade;
        EXPECT_THAT(itemsOf(firstStagePrize(content(), grade).value()),
                    ElementsAre(ItemAmount{16, 875 * factor}, ItemAmount{1, 300 * factor}))
            << grade;
    }
}

TEST(ArenaPrizes, CareerRangesHoldBothEnds) {
    // The ranks stand on both sides of a boundary: 3 and 4, 1000 and 1001. The last range ends at
    // 2000, and ranks outside the ranges get no prize.
    for (const auto& [rank, points] :
         {std::pair{1, 10000}, {3, 10000}, {4, 5000}, {1000, 200}, {1001, 100}, {2000, 100}}) {
        EXPECT_THAT(itemsOf(careerPrize(content(), rank).value()), ElementsAre(ItemAmount{19, points}))
            << rank;
    }
    EXPECT_FALSE(careerPrize(content(), 0));
    EXPECT_FALSE(careerPrize(content(), 2001));
}

TEST(ArenaPrizes, OneOffPrizesAreTheSameOnEveryServer) {
    EXPECT_THAT(itemsOf(firstStagePrize(content(), 11).value()),
                ElementsAre(ItemAmount{16, 17500}, ItemAmount{1, 6000}));
    EXPECT_FALSE(firstStagePrize(content(), 21));
    // These lookups take no server age, and both must pay the same two items.
    for (const auto& prize : {firstWinPrize(content()), fiveChallengePrize(content())}) {
        EXPECT_THAT(itemsOf(prize.value()), ElementsAre(ItemAmount{19, 5000}, ItemAmount{60012003, 1}));
    }
}

}  // namespace
}  // namespace rules::arena
