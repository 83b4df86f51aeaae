/*
 * Checks where monsters stand, both at the spawn points of ordinary maps and on the floors of the
 * tower. Some tests walk a whole table and pin its totals, others look up single monsters or
 * floors and compare them with known values. In both halves the monster number ties a row to its
 * map through splitMonsterType.
 */
#include <map>
#include <set>

#include "rules/places/SpawnPoint.h"
#include "rules/places/Tower.h"
#include "rules/text/RichText.h"
#include "support/Content.h"

namespace rules::places {
namespace {

using items::ItemAmount;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;
using testing::Property;
using testing::SizeIs;

// Throws for a number the table lacks, so a wrong number in a test fails at once instead of
// comparing an empty floor.
TowerFloor towerFloor(Int number) {
    return content()[HeavenPassData].find(number).value();
}

TEST(SpawnPoints, EveryPointHoldsAMonsterOfItsMap) {
    int maps = 0;
    std::map<Marker, int> markers;
    std::set<Int> monsters;
    std::set<Int> monstersWithDrops;
    for (const Group<SpawnPoint> points : content()[BossPosition]) {
        ++maps;
        for (const SpawnPoint& point : points) {
            EXPECT_EQ(splitMonsterType(point.monsterId).mapId, points.key());
            ++markers[point.type];
            // Sets count a monster once however many points it has: the markers below add up to
            // 398 points, but only 364 monsters.
            monsters.insert(point.monsterId);
            // The display is asked for the first open day, so the total below holds for that day
            // only.
            if (dropDisplayOf(point, content()[drops::DropShowData], openDay(1))) {
                monstersWithDrops.insert(point.monsterId);
            }
        }
    }
    EXPECT_EQ(maps, 97);
    // The map is sorted by marker and matched as a whole, so a further kind of marker in the table
    // would fail here.
    EXPECT_THAT(markers,
                ElementsAre(Pair(Marker::Boss, 272), Pair(Marker::Monster, 46), Pair(Marker::Overlord, 80)));
    EXPECT_THAT(monsters, SizeIs(364));
    EXPECT_THAT(monstersWithDrops, SizeIs(352));
}

TEST(SpawnPoints, AreFoundByMonster) {
    const auto pointsOf = [](Int monster) { return pointsOfMonster(content()[BossPosition], monster); };
    EXPECT_THAT(pointsOf(1040001), SizeIs(18));
    EXPECT_THAT(pointsOf(1040205), ElementsAre(Property(&SpawnPoint::cell, MapCell{45, 21})));
    EXPECT_THAT(pointsOf(46380202), ElementsAre(Property(&SpawnPoint::cell, MapCell{32, 31})));
    EXPECT_THAT(pointsOf(60110001), ElementsAre(Property(&SpawnPoint::cell, MapCell{23, 33})));
    // The first of these differs by one from a monster found above, so a lookup that settled for
    // the nearest number would be caught.
    for (const Int none : {46380203, 1050001, 104, -1}) EXPECT_THAT(pointsOf(none), IsEmpty()) << none;
}

TEST(SpawnPoints, TakeTheColourOfTheirMapsFirstPoint) {
    const Groups<SpawnPoint>& points = content()[BossPosition];
    EXPECT_THAT(pointsOfMonster(points, 46360204), ElementsAre(Field(&SpawnPoint::color, 2)));
    // A map whose points carry no colour must give an empty value, not a colour of 0.
    EXPECT_THAT(points.find(4637), testing::AllOf(SizeIs(4), Each(Field(&SpawnPoint::color, std::nullopt))));
}

TEST(Tower, FloorsFollowTheirGroup) {
    // The cases include both sides of several boundaries, such as floors 10 and 11, where the
    // monster's map changes, or 100 and 101.
    const struct {
        Int number, requirement, monster, monsters, itemCount, amount;
        IntList drops;
    } cases[]{
        {1, 4, 6010001, 10, 8, 3656100, {}},
        {2, 4, 6010002, 10, 9, 3956600, {}},
        {5, 4, 6010005, 1, 12, 4858200, {31010010}},
        {10, 4, 6010010, 1, 13, 6448000, {31010010}},
        {11, 5, 6020001, 10, 11, 3396300, {}},
        {100, 13, 6100010, 1, 40, 26269700, {31010020}},
        {101, 14, 6010101, 10, 38, 13808300, {}},
        {110, 14, 6010110, 1, 43, 14258200, {31010020}},
        {180, 17, 6080110, 1, 64, 47889600, {31010020}},
        {185, 18, 6090105, 1, 66, 51387900, {32010020}},
        {300, 23, 6100210, 1, 100, 89042000, {32010020}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.number);
        const TowerFloor floor = towerFloor(expected.number);
        EXPECT_TRUE(meetsRequirement(floor, expected.requirement));
        // One less must fail, which makes the listed requirement the exact threshold: floor 11
        // accepts 5 and refuses 4.
        EXPECT_FALSE(meetsRequirement(floor, expected.requirement - 1));
        // Floor 11 holds monster 6020001, whose number gives map 602.
        EXPECT_EQ(floor.map_id, splitMonsterType(expected.monster).mapId);
        EXPECT_EQ(floor.mon_type, expected.monster);
        EXPECT_EQ(floor.mon_num, expected.monsters);
        EXPECT_EQ(floor.drop_show, expected.drops);
        // Items 7 and 27 are paid in the same amount, so one expected number serves both.
        EXPECT_THAT(prizesOf(floor),
                    ElementsAre(ItemAmount{60371001, expected.itemCount}, ItemAmount{7, expected.amount},
                                ItemAmount{27, expected.amount}));
    }
    EXPECT_EQ(content()[HeavenPassData].size(), 300u);
}

TEST(Tower, AMapCarriesTenFloorsOfEachHundred) {
    std::vector<Int> expected;
    // Gives 11 to 20, 111 to 120 and 211 to 220, in the ascending order the lookup must return.
    for (const Int first : {11, 111, 211}) {
        for (Int number = first; number < first + 10; ++number) expected.push_back(number);
    }
    EXPECT_EQ(towerFloorsOnMap(content()[HeavenPassData], 602), expected);
    EXPECT_THAT(towerFloorsOnMap(content()[HeavenPassData], 611), ElementsAre());
}

TEST(Tower, ThePrizeFallsOnlyAtFiveFloors) {
    std::vector<Int> falls;
    // Starts at 2 because each floor is compared with the one before it.
    for (Int number = 2; number <= 300; ++number) {
        // An equal amount would be listed as well, so the result also shows that prize_nums[1]
        // strictly rises at the other 294 steps.
        if (towerFloor(number).prize_nums[1] <= towerFloor(number - 1).prize_nums[1]) falls.push_back(number);
    }
    EXPECT_THAT(falls, ElementsAre(11, 101, 221, 241, 281));
}

TEST(Tower, TheFirstSixBossFloorsUnlockSomethingNamedInGreen) {
    std::vector<Int> unlocking;
    for (const TowerFloor& floor : content()[HeavenPassData]) {
        if (floor.unlockStr.empty()) continue;
        unlocking.push_back(floor.level);
        // The text must parse to one element with two runs. The second run's words are left open,
        // but its whole style is compared, so anything set besides the green colour would fail.
        EXPECT_THAT(text::parseRichText(floor.unlockStr),
                    ElementsAre(ElementsAre(text::Run{"解锁"},
                                            Field(&text::Run::style, text::Style{text::Color{0, 255, 0}}))));
    }
    EXPECT_THAT(unlocking, ElementsAre(5, 10, 15, 20, 25, 30));
}

}  // namespace
}  // namespace rules::places
