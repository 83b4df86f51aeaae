/*
 * Checks how a skill level is read from a table that stores level 1 in full and, for higher
 * levels, only the cells that differ. Some tests look at the raw stored cells, others at the
 * finished Skill that results from laying those cells over level 1. The rest follow single fields
 * onward, to effects, icons, rich text descriptions and flag bits.
 */
#include "rules/skills/Skills.h"
#include "rules/text/Effects.h"
#include "rules/text/Images.h"
#include "rules/text/RichText.h"
#include "support/Content.h"

namespace rules::skills {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Skill skill(Int type, Int level) {
    return findSkill(content(), type, level).value();
}

/// The names of the cells that the table stores for a level.
std::vector<std::string> storedCells(Int type, Int level) {
    // Goes to the raw grid, since a typed read would already have filled in the cells taken from
    // level 1.
    const table::Grid& grid = content().open(MagicTypeData.name).grid();
    // The rows of a type follow each other from level 1 on, so level 3 is the first row plus 2.
    // The level must exist, because nothing here keeps the index within the type.
    const table::Value row = grid.record(grid.find(type).first + level - 1);
    std::vector<std::string> names;
    for (const auto& cell : *row.as<table::Value::Map>()) names.push_back(table::toString(cell.key));
    return names;
}

TEST(Skills, EveryTypeHasItsLevels) {
    const std::vector<std::pair<Int, Int>> expected{
        {10001, 14}, {70001, 15}, {80001, 15},   {87050, 30},   {87070, 26}, {87080, 99}, {87081, 99},
        {87090, 99}, {87091, 99}, {87100, 26},   {87101, 30},   {87110, 10}, {87120, 2},  {87122, 10},
        {87137, 12}, {95001, 10}, {1000243, 30}, {1000244, 10}, {1000245, 1}};
    std::vector<std::pair<Int, Int>> tops;
    for (const Group<Skill> ladder : content()[MagicTypeData]) {
        // The types must come in table order with their highest level, as the whole list is
        // compared.
        tops.emplace_back(ladder.key(), *topLevel(ladder));
    }
    EXPECT_EQ(tops, expected);

    // Tries unknown types, level 0 and the level just past the top.
    for (const auto& [type, level] : {std::pair{0, 0}, {10002, 1}, {10001, 0}, {10001, 15}, {1000245, 2}}) {
        EXPECT_FALSE(findSkill(content(), type, level)) << type << " at level " << level;
    }
}

TEST(Skills, AHigherLevelStoresWhatDiffersFromLevelOne) {
    EXPECT_EQ(storedCells(10001, 1).size(), 31u);
    EXPECT_THAT(storedCells(10001, 2),
                ElementsAre("level", "combat_power", "power", "maxpower", "flag", "spc_desc"));
    // Only the level itself is stored, so everything else at level 3 comes from level 1.
    EXPECT_THAT(storedCells(1000243, 3), ElementsAre("level"));
    EXPECT_THAT(storedCells(87080, 99), ElementsAre("level", "desc"));
}

TEST(Skills, ALevelReadsAsLevelOneOverlaidWithItsOwnCells) {
    // Level 1 with the changed fields set by hand must equal the level that the table returns,
    // which compares every field at once.
    Skill burning = skill(1000243, 1);
    burning.level = 3;
    EXPECT_EQ(skill(1000243, 3), burning);
    burning.level = 5;
    burning.power_addition = 1000;
    EXPECT_EQ(skill(1000243, 5), burning);

    EXPECT_EQ(skill(10001, 1).flag, 4096);
    // The 0 is stored for level 2 and therefore replaces the 4096 of level 1; a stored zero is not
    // a missing cell.
    EXPECT_EQ(skill(10001, 2).flag, 0);
    // An optional field tells a 0 apart from no value at all, as the two skills show.
    EXPECT_EQ(skill(87090, 2).all_power, 0);
    EXPECT_EQ(skill(70001, 2).all_power, std::nullopt);
    EXPECT_EQ(skill(87091, 99).power, 990);
    EXPECT_EQ(skill(87091, 99).type, 87091);
}

TEST(Skills, TwinsDifferOnlyInTypeAndGrowNoMoreAfterLevelFifty) {
    for (const auto& [type, twin] : {std::pair{87080, 87081}, {87090, 87091}}) {
        for (Int level = 1; level <= 99; ++level) {
            Skill copy = skill(twin, level);
            // With the type made equal, any other difference between the twins fails the
            // comparison.
            copy.type = type;
            EXPECT_EQ(skill(type, level), copy) << twin << " at level " << level;
            if (level <= 50) continue;
            // Past level 50 a skill must equal its level 50 in everything but the level number.
            Skill atFifty = skill(type, 50);
            atFifty.level = level;
            EXPECT_EQ(skill(type, level), atFifty) << type << " at level " << level;
        }
    }
}

TEST(Skills, EffectsAndIconsNameWhatTheyShow) {
    const Skill field = skill(87101, 1);
    EXPECT_EQ(text::resolveEffect(field.ieffect), (text::Effect{text::Effect::Kind::Numbered, 500088}));
    EXPECT_EQ(text::resolveEffect(field.seffect), (text::Effect{text::Effect::Kind::Numbered, 500087}));
    EXPECT_EQ(text::resolveEffect(field.teffect), std::nullopt);
    EXPECT_EQ(text::imagePath(field.icon), "icon/magic/87101.png");
    EXPECT_EQ(text::imagePath(skill(87070, 1).icon), std::nullopt);
}

TEST(Skills, DescriptionsStateTheLevelsNumbers) {
    // Each text is searched for one number with its unit. The comma before 5秒 keeps a longer
    // number that ends in 5 from matching.
    const std::tuple<Int, Int, const char*> cases[] = {
        {70001, 2, "5.9秒"}, {80001, 2, "，5秒"},  {87070, 26, "32.3%"}, {87080, 50, "39%"},
        {87081, 99, "39%"},  {87090, 50, "39.6%"}, {87100, 26, "56%"},   {87101, 30, "23.8秒"},
        {87110, 10, "90秒"}, {87120, 1, "3.72%"},  {87137, 12, "23%"}};
    for (const auto& [type, level, number] : cases) {
        EXPECT_THAT(std::string(descriptionOf(skill(type, level))), HasSubstr(number)) << type;
    }
    EXPECT_THAT(std::string(skill(10001, 14).spc_desc), HasSubstr("406"));
    EXPECT_EQ(descriptionOf(skill(1000245, 1)), "");

    const text::Style green{.color = text::Color{0x66, 0xff, 0x00}};
    // The line may hold other runs besides these two, in any order.
    EXPECT_THAT(text::parseRichText(descriptionOf(skill(87122, 10))).at(0),
                testing::IsSupersetOf({text::Run{"50%", green}, text::Run{"42%", green}}));
}

TEST(Skills, FlagsAreTestedBitByBit) {
    const Skill trap = skill(1000245, 1);
    std::vector<int> flags, targets;
    // Runs past both ends of a 64-bit number. A shift by such a count is undefined in C++, so the
    // functions have to answer false there.
    for (int bit = -1; bit < 80; ++bit) {
        if (hasFlag(trap, bit)) flags.push_back(bit);
        if (hasTargetFlag(trap, bit)) targets.push_back(bit);
    }
    EXPECT_THAT(flags, ElementsAre(1, 7, 9, 12));
    EXPECT_THAT(targets, ElementsAre(2, 3, 6, 7));
}

}  // namespace
}  // namespace rules::skills
