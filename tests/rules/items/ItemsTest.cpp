/*
 * Checks how item ids are split and adapted to a profession, and how ids and counts are paired
 * into amounts. The expected values are written out, so no table is read.
 */
#include "rules/items/Items.h"
#include "support/Content.h"

namespace rules::items {
namespace {

using testing::ElementsAre;

TEST(Items, OnlyWarriorIdsOfFamilies8And9ChangeWithTheProfession) {
    EXPECT_EQ(itemForProfession(8011050, Profession::Magic), 8012050);
    EXPECT_EQ(itemForProfession(9031010, Profession::Priest), 9034010);
    EXPECT_EQ(itemForProfession(8011050, Profession::Any), 8011050);
    // 8054080 splits into 8, 05, 4 and 080; its third part is already 4, the Priest's, not the
    // Warrior's 1.
    for (const Int itself : {8054080, 1011070, 4050050, 88011130, 5}) {
        EXPECT_EQ(itemForProfession(itself, Profession::Magic), itself);
    }
    EXPECT_EQ(splitItemId(126505010), (ItemIdParts{126, 50, 5, 10}));
}

TEST(Items, ZeroIsDiamondsOnlyBesideACount) {
    EXPECT_FALSE(singleItem(0, 0));
    EXPECT_EQ(singleItem(0, 20000), (ItemAmount{kDiamonds, 20000}));
    EXPECT_THAT(parallelItems({0}, {1200}), ElementsAre(ItemAmount{kDiamonds, 1200}));
    EXPECT_THAT(parallelItems({}, {0}), ElementsAre());
    EXPECT_THAT(parallelItems({0}, {0}), ElementsAre());
}

TEST(Items, ParallelListsAreNeverMergedOrReadPastTheirEnd) {
    // The repeated item stays as 30 and 20 instead of 50, and 27 has no count, so it is left out.
    EXPECT_THAT(parallelItems({60032004, 7, 60032004, 27}, {30, 3656100, 20}),
                ElementsAre(ItemAmount{60032004, 30}, ItemAmount{7, 3656100}, ItemAmount{60032004, 20}));
}

}  // namespace
}  // namespace rules::items
