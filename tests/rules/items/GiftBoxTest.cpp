/*
 * Checks the gift box table and the rules that open a box, against the real game content. The
 * table tests count rows and compare stored series, while the others send single boxes through
 * entriesOf and openBox. Chance is replaced by a function handed to openBox: drawing() returns a
 * fixed index and noDraw() fails the test when called. An expected Opening holds either the
 * amounts given or the reason for a refusal.
 */
#include <map>
#include <set>

#include "rules/items/GiftBox.h"
#include "support/Content.h"

namespace rules::items {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::Pair;
using Amounts = std::vector<ItemAmount>;

GiftBox box(Int id) {
    return content()[GiftItemTypeData].find(id).value();
}

/// Expects a draw among `entries`, and draws `index`.
RandomSource drawing(Int index, Int entries) {
    // Captured by value, because the returned function runs after the parameters of drawing() are
    // gone.
    return [=](Int count) {
        EXPECT_EQ(count, entries);
        return index;
    };
}

Int noDraw(Int) {
    // A non-fatal failure, since the fatal kind cannot be used in a function that returns a value.
    ADD_FAILURE() << "this box must not draw";
    return 0;
}

TEST(GiftBoxes, TheTableHoldsEveryBoxAndEntry) {
    const Rows<GiftBox>& boxes = content()[GiftItemTypeData];
    std::map<BoxKind, int> kinds;
    std::map<Int, int> counts;
    std::set<Int> boxesOfBoxes;
    int entries = 0;
    for (const GiftBox& box : boxes) {
        ++kinds[box.sort];
        EXPECT_EQ(box.item_types.size(), box.item_nums.size()) << box.id;
        for (const BoxEntry& entry : entriesOf(box, Profession::Warrior)) {
            ++entries;
            ++counts[entry.amount.count];
            // A set, so a box with several inner boxes counts once and the ids come out sorted for
            // ElementsAre.
            if (isGiftBox(boxes, entry.amount.item)) boxesOfBoxes.insert(box.id);
        }
    }
    // ElementsAre also fails on a fourth kind. The counts add up to 312 boxes.
    EXPECT_THAT(kinds, ElementsAre(Pair(BoxKind::Random, 251), Pair(BoxKind::Everything, 33),
                                   Pair(BoxKind::Choice, 28)));
    EXPECT_EQ(entries, 2003);
    EXPECT_EQ(counts[1], 1848);
    EXPECT_THAT(boxesOfBoxes, ElementsAre(60021086, 60021087, 60021088, 60480511));
}

TEST(GiftBoxes, SeriesRunOverSlotsAndTiers) {
    EXPECT_THAT(box(60017905).item_types, ElementsAre(103010050, 103020050, 103030050, 103040050));
    EXPECT_THAT(box(60017915).item_types, ElementsAre(103010150, 103020150, 103030150, 103040150));
    EXPECT_EQ(box(60017010).item_types[5], 50061000);
    EXPECT_EQ(box(60300101).item_types[4], 3021001);
    EXPECT_EQ(box(60300606).item_types[5], 110060006);
    EXPECT_EQ(box(60730003).item_types[0], 113410060);
}

TEST(GiftBoxes, ARandomBoxGivesTheOneEntryDrawn) {
    EXPECT_EQ(openBox(box(60370001), Profession::Magic, drawing(5, 6)), Opening(Amounts{{1, 1111}}));
    // The choice 0 is ignored for a random box: the entry drawn, index 3, is given.
    EXPECT_EQ(openBox(box(60016504), Profession::Magic, drawing(3, 7), 0), Opening(Amounts{{60032004, 20}}));
}

TEST(GiftBoxes, APackGivesEveryEntryUnmergedAndInnerBoxesShut) {
    EXPECT_EQ(openBox(box(60021086), Profession::Warrior, noDraw),
              Opening(Amounts{{60032101, 3}, {60360007, 1}, {60021050, 1}, {60012004, 3}}));
    // 1061900 and 1091900 are listed twice each and must stay two separate amounts of 1.
    EXPECT_EQ(
        openBox(box(60190716), Profession::Priest, noDraw),
        Opening(Amounts{{1031900, 1}, {1061900, 1}, {1061900, 1}, {1081900, 1}, {1091900, 1}, {1091900, 1}}));
}

TEST(GiftBoxes, AChoiceBoxGivesOnlyAnEntryThatItHolds) {
    EXPECT_EQ(openBox(box(60021089), Profession::Warrior, noDraw, 0), Opening(Amounts{{60201044, 1}}));
    EXPECT_EQ(openBox(box(60021089), Profession::Warrior, noDraw, 4), Opening(Amounts{{60340028, 1}}));
    // Indexes count from 0, so 4 is the last of five entries and 5 is just past the end. A missing
    // choice is refused in the same way.
    for (const std::optional<Int> choice : {std::optional<Int>(), {-1}, {5}}) {
        EXPECT_EQ(openBox(box(60021089), Profession::Warrior, noDraw, choice),
                  Opening(OpenRefusal::BadChoice));
    }
}

TEST(GiftBoxes, EquipmentIsShownAndGivenInThePlayersOwnVersion) {
    EXPECT_EQ(entriesOf(box(60390210), Profession::Magic)[0].amount.item, 8012050);
    EXPECT_EQ(openBox(box(60390210), Profession::Priest, drawing(0, 12)), Opening(Amounts{{8014050, 1}}));
}

TEST(GiftBoxes, OnlyTheTwoBestTreasureBoxesShowAParameter) {
    const std::map<Int, std::optional<Int>> parameters{{60750013, {}}, {60750014, 20}, {60750015, 30}};
    for (const auto& [id, parameter] : parameters) {
        const std::vector<BoxEntry> entries = entriesOf(box(id), Profession::Warrior);
        EXPECT_EQ(entries.size(), 10u);
        EXPECT_THAT(entries, Each(Field(&BoxEntry::displayParameter, parameter))) << id;
    }
}

TEST(GiftBoxes, OddRowsAreReadSafely) {
    const GiftBox ragged{.item_types = {0, 7, 27, 16}, .item_nums = {0, 10, 20}, .exparam_show = {1, 2}};
    // Position 0 is dropped for its zero item and count, and 16 because the counts end before it.
    // The parameters keep their positions: 7 gets the 2 beside it, not the 1 of the dropped entry,
    // and 27 gets none.
    EXPECT_THAT(entriesOf(ragged, Profession::Any),
                ElementsAre(BoxEntry{{7, 10}, 2}, BoxEntry{{27, 20}, {}}));

    // Its one entry is valid, so the kind alone must cause the refusal.
    const GiftBox unknownKind{.sort = BoxKind{4}, .item_types = {7}, .item_nums = {1}};
    for (const GiftBox& unusable : {GiftBox{}, unknownKind}) {
        EXPECT_EQ(openBox(unusable, Profession::Any, noDraw, 0), Opening(OpenRefusal::Unusable));
    }
}

}  // namespace
}  // namespace rules::items
