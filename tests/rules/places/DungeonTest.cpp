/*
 * Looks up dungeon floors by their place in a group and by their map, then checks what a floor
 * pays, where its entrances lie and on which server days it is open.
 */
#include "rules/places/Dungeon.h"
#include "support/Content.h"

namespace rules::places {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Dungeon, FloorsAreFoundByPosition) {
    const Group<DungeonFloor> floors = content()[FuBenSYMGMap].find(1);
    ASSERT_EQ(floors.size(), 10u);
    EXPECT_THAT(awardOf(*floors.atPosition(8)), ElementsAre(items::ItemAmount{60042001, 7}));
    EXPECT_THAT(awardOf(*floors.atPosition(9)), IsEmpty());
    EXPECT_THAT(entranceCells(*floors.atPosition(9)),
                ElementsAre(MapCell{21, 25}, MapCell{25, 21}, MapCell{21, 29}, MapCell{29, 21}));
    EXPECT_THAT(entranceCells(*floors.atPosition(10)), IsEmpty());
    EXPECT_EQ(floors.atPosition(10)->mapid, 665);
    // The index counts from 0 while atPosition counts from 1, so these are the first and the tenth
    // floor.
    EXPECT_TRUE(isOpen(floors[0], openDay(1)));
    EXPECT_TRUE(isOpen(floors[9], mergeDay(8, 1200)));
}

TEST(Dungeon, FloorsAreFoundByMap) {
    EXPECT_THAT(dungeonFloorsOnMap(content()[FuBenSYMGMap], 659), ElementsAre(DungeonFloorId{1, 4}));
    EXPECT_THAT(dungeonFloorsOnMap(content()[FuBenSYMGMap], 655), IsEmpty());
}

TEST(Dungeon, ABlankOrHalfCellIsNoEntrance) {
    // The pair 0, 0 is blank and the final 7 has no partner, which leaves one cell.
    EXPECT_THAT(entranceCells({.entrances = {0, 0, 21, 25, 7}}), ElementsAre(MapCell{21, 25}));
}

TEST(Dungeon, AFloorIsOpenInsideItsWindowOnceMerged) {
    // Day 5 of the first merge is the last inside the window; days 2 and 6 miss it, and an
    // unmerged server is refused even on day 104.
    const DungeonFloor floor{.merge_num = 1, .startDay = 103, .endDay = 105};
    EXPECT_FALSE(isOpen(floor, openDay(104)));
    EXPECT_FALSE(isOpen(floor, mergeDay(1, 2)));
    EXPECT_TRUE(isOpen(floor, mergeDay(1, 5)));
    EXPECT_FALSE(isOpen(floor, mergeDay(1, 6)));
}

}  // namespace
}  // namespace rules::places
