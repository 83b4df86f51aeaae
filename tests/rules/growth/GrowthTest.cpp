/*
 * Checks the growth ladders: halidoms, artifacts, guard equipment, the forging suit and treasures.
 * Where levels open by progress, highestOpenLevel takes a ladder and the progress in that ladder's
 * own measure and gives the highest level open, while isOpen answers for a single level. costOf
 * and bonusOf then read the cost and the attributes of a level record. The last test runs through
 * three of the ladders to make sure that each level resolves to an attribute set for each
 * profession.
 */
#include "rules/growth/Artifacts.h"
#include "rules/growth/Equipment.h"
#include "rules/growth/Halidom.h"
#include "rules/growth/Treasures.h"
#include "support/Content.h"

namespace rules::growth {
namespace {

using items::ItemAmount;
using testing::ElementsAre;
using testing::IsEmpty;

/// 0 for no level.
template <class Record>
Int levelOf(const std::optional<Record>& record) {
    return record ? record->level : 0;
}

// A level opens exactly at its packed value: for halidom 1, 23999999 still gives level 16 and
// 24000000 gives 17. One value can open many levels at once, as 21000000 takes halidom 10 from
// none to 21. Values beyond the last threshold stay at the top level, 43. Halidom 11 has no
// levels, so it yields 0 here and no top level below.
TEST(Halidom, ThePackedLevelOpensLevels) {
    const std::tuple<Int, Int, Int> cases[] = {{1, 3999999, 0},    {1, 4000000, 1},   {1, 4999999, 1},
                                               {1, 22000000, 16},  {1, 23999999, 16}, {1, 24000000, 17},
                                               {1, 59000000, 42},  {1, 99000000, 43}, {10, 20999999, 0},
                                               {10, 21000000, 21}, {11, 99000000, 0}};
    for (const auto& [id, packed, level] : cases) {
        EXPECT_EQ(levelOf(highestOpenLevel(content()[HalLevelData].find(id), PackedLevel{packed})), level)
            << id << " at " << packed;
    }
    const HalidomLevel second = content()[HalLevelData].find(2).atPosition(1).value();
    EXPECT_FALSE(isOpen(second, PackedLevel{4999999}));
    EXPECT_TRUE(isOpen(second, PackedLevel{5000000}));
    EXPECT_EQ(topLevel(content()[HalLevelData].find(1)), 43);
    EXPECT_EQ(topLevel(content()[HalLevelData].find(11)), std::nullopt);
}

TEST(Halidom, OnlyTheLaterOnesCostTheMaterialAndNotAtLevelOne) {
    std::vector<Int> totals;
    for (const Group<HalidomLevel> halidom : content()[HalLevelData]) {
        EXPECT_THAT(costOf(halidom[0]), IsEmpty());
        // Each halidom starts its own total, so the expected list follows the table's order. The
        // first total is 0 because that halidom costs nothing at any level.
        totals.push_back(0);
        for (const HalidomLevel& level : halidom) {
            for (const ItemAmount& cost : costOf(level)) {
                EXPECT_EQ(cost.item, 60100001);
                totals.back() += cost.count;
            }
        }
    }
    EXPECT_THAT(totals, ElementsAre(0, 91, 122, 150, 211, 301, 361, 173, 215, 279));
}

// Activation needs the artifact's own item and at least one of it: a count of 0 fails, and so does
// the item 60271001.
TEST(Artifacts, AnItemActivatesOneAndTheFsLevelOpensItsLevels) {
    const Artifact last = content()[ActiveSwordData].find(8).value();
    EXPECT_EQ(last.skin_id, 79578);
    EXPECT_TRUE(activates(last, 60271008, 1));
    EXPECT_FALSE(activates(last, 60271008, 0));
    EXPECT_FALSE(activates(last, 60271001, 1));

    const Group<ArtifactLevel> first = content()[ArtifactsLevelData].find(1);
    // The levels open in blocks: 1 opens levels up to 10 and 2 opens them up to 20, which is why
    // the eleventh is shut at 1 and open at 2.
    for (const auto& [fsLevel, level] : {std::pair{0, 0}, {1, 10}, {2, 20}, {3, 22}}) {
        EXPECT_EQ(levelOf(highestOpenLevel(first, fsLevel)), level);
    }
    const ArtifactLevel eleventh = first.atPosition(11).value();
    EXPECT_FALSE(isOpen(eleventh, 1));
    EXPECT_TRUE(isOpen(eleventh, 2));
    EXPECT_EQ(costOf(eleventh), (ItemAmount{60272001, 26}));
    // An artifact's type is its key in the level table, so a type without levels there would leave
    // an artifact that can't grow.
    for (const Artifact& artifact : content()[ActiveSwordData]) {
        EXPECT_TRUE(content()[ArtifactsLevelData].contains(artifact.type)) << artifact.type;
    }
}

// The lesser item ends at level 20, so position 21 gives no record, while the greater goes on to
// 40. At level 20 they share the last value, 4758, but not the one before it.
TEST(GuardEquipment, EachItemHasItsOwnTopAndCosts) {
    const Group<GuardEnhancement> lesser = content()[AdditionGuardEquipData].find(17010010);
    const Group<GuardEnhancement> greater = content()[AdditionGuardEquipData].find(17010020);
    EXPECT_EQ(lesser.atPosition(20), (GuardEnhancement{17010010, 20, 1050, 4758}));
    EXPECT_EQ(lesser.atPosition(21), std::nullopt);
    EXPECT_EQ(greater.atPosition(20), (GuardEnhancement{17010020, 20, 2100, 4758}));
    EXPECT_EQ(greater.atPosition(40), (GuardEnhancement{17010020, 40, 6950, 13070}));
}

// Each level takes 10 progress: 399 gives 39 and 400 gives 40. That is the top, so 5000 gives no
// more.
TEST(ForgingSuit, FollowsTheForgingProgress) {
    const Rows<SuitLevel>& suit = content()[AdditionSuitData];
    for (const auto& [progress, level] : {std::pair{9, 0}, {10, 1}, {399, 39}, {400, 40}, {5000, 40}}) {
        EXPECT_EQ(levelOf(highestOpenLevel(suit, progress)), level) << progress;
    }
    EXPECT_EQ(topSuitLevel(suit), 40);
}

TEST(Treasures, AnItemLeadsToItsTreasure) {
    const Rows<Treasure>& treasures = content()[CollectZhenBaoData];
    EXPECT_EQ(treasures.size(), 54u);

    const Treasure scroll = treasureOfItem(treasures, 126303010).value();
    EXPECT_EQ(scroll.type, 310);
    EXPECT_EQ(groupOf(scroll), 3);
    EXPECT_THAT(attributeCaps(scroll), IsEmpty());
    EXPECT_EQ(scroll.effect, std::nullopt);

    const Treasure mythical = treasureOfItem(treasures, 126404008).value();
    EXPECT_THAT(attributeCaps(mythical), ElementsAre(AttributeCap{70, 2438}));
    EXPECT_EQ(mythical.max_wmd_value, 40);
    EXPECT_EQ(mythical.effect, 77529);

    // The first is one above the scroll's item and must not match it, and item 0 must not match a
    // treasure either.
    for (const Int item : {126303011, 126101013, 126102001, 0}) {
        EXPECT_FALSE(treasureOfItem(treasures, item)) << item;
    }
    // Types and caps are paired by position up to the end of the shorter list, so type 70, which
    // has no value, is dropped.
    EXPECT_THAT(attributeCaps({.attr_type = {68, 73, 70}, .max_attr_value = {5, 6}}),
                ElementsAre(AttributeCap{68, 5}, AttributeCap{73, 6}));
}

// Works for a group of one item's levels as well as for a plain table, as long as the elements
// have a level and bonusOf accepts them.
template <class Ladder>
void expectBonusesResolve(const Ladder& ladder) {
    for (const auto& level : ladder) {
        for (const Profession profession : kProfessions) {
            EXPECT_TRUE(bonusOf(content(), level, profession))
                << "level " << level.level << ", profession " << codeOf(profession);
        }
    }
}

// The loops ask only that a set exists. The two full sets afterwards check its values, for two
// professions and two kinds of ladder.
TEST(Growth, EveryLevelGrantsASetToEveryProfession) {
    for (const Group<HalidomLevel> halidom : content()[HalLevelData]) expectBonusesResolve(halidom);
    for (const Group<ArtifactLevel> artifact : content()[ArtifactsLevelData]) expectBonusesResolve(artifact);
    expectBonusesResolve(content()[AdditionSuitData]);

    using enum attributes::Code;
    EXPECT_EQ(
        bonusOf(content(), content()[HalLevelData].find(1)[0], Profession::Warrior),
        (attributes::AttributeSet{{a, 13083}, {c, 109}, {d, 218}, {i, 136}, {j, 273}, {k, 82}, {l, 164}}));
    EXPECT_EQ(bonusOf(content(), content()[AdditionSuitData][0], Profession::Magic),
              (attributes::AttributeSet{{e, 35}, {f, 70}, {i, 26}, {j, 52}, {k, 44}, {l, 87}}));
}

}  // namespace
}  // namespace rules::growth
