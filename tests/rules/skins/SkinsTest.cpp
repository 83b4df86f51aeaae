/*
 * Reads skins as ladders of levels, one ladder per type, and checks single levels, the kinds and
 * looks that group types, and the cost, lifetime and visibility derived from a level. The last
 * test walks the whole table and resolves what each level refers to, namely its attribute set for
 * each profession and, for two types, a skill. Most tests reach a level through one helper that
 * takes the level as its position in the ladder.
 */
#include <set>

#include "rules/skins/Skins.h"
#include "support/Content.h"

namespace rules::skins {
namespace {

using items::ItemAmount;
using testing::ElementsAre;

// Relies on the levels of a type being stored without gaps from 1, since the level is used as a
// position. An unknown type or level throws.
SkinLevel skin(Int type, Int level) {
    return content()[HorseSkinData].find(type).atPosition(level).value();
}

TEST(Skins, ALevelReadsWholeAndOnlyTheLevelsOfItsTypeExist) {
    // The whole struct is compared, so a field left out here must read as its default.
    EXPECT_EQ(skin(107, 11), (SkinLevel{.type = 107,
                                        .level = 11,
                                        .name = "毒焰摩羯",
                                        .look = 40057,
                                        .req_item = 60320007,
                                        .req_item_nums = 1,
                                        .is_hide = 2,
                                        .attribute_id = 1630107011,
                                        .magic_type = 87050,
                                        .magic_level = 11,
                                        .explain = "活动",
                                        .explain_color = 8}));
    EXPECT_EQ(skin(125, 1), (SkinLevel{.type = 125,
                                       .level = 1,
                                       .name = "驯龙神座",
                                       .look = 42001,
                                       .req_item = 60320026,
                                       .req_item_nums = 1,
                                       .is_hide = 1,
                                       .attribute_id = 1631700001,
                                       .seconds = 1209600,
                                       .explain = "活动",
                                       .explain_color = 8,
                                       .showWing = 1}));

    const Groups<SkinLevel>& skins = content()[HorseSkinData];
    // Covers position 0, positions past the last level and types that do not exist; an unknown
    // type gives an empty group to ask, not an error.
    for (const auto& [type, level] : {std::pair{125, 2},
                                      {125, 0},
                                      {144, 0},
                                      {144, 31},
                                      {301, 16},
                                      {304, 31},
                                      {149, 1},
                                      {200, 1},
                                      {0, 1}}) {
        EXPECT_EQ(skins.find(type).atPosition(level), std::nullopt) << type << " at level " << level;
    }
    EXPECT_EQ(skin(302, 50).attribute_id, 1969900250);
}

TEST(Skins, TypesAreFoundByKindAndByLook) {
    const Groups<SkinLevel>& skins = content()[HorseSkinData];
    EXPECT_EQ(typesOfKind(skins, SkinKind::Mount).size(), 48u);
    EXPECT_THAT(typesOfKind(skins, SkinKind::FlyingSword),
                ElementsAre(301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311));
    // A type number outside the known kinds has no kind at all, even on a hand-built level.
    EXPECT_EQ(kindOf({.type = 201}), std::nullopt);
    // Several types may share one look, so the search returns a list, which is empty for a look
    // nobody has.
    EXPECT_THAT(typesWithLook(skins, 40086), ElementsAre(140, 141, 142));
    EXPECT_THAT(typesWithLook(skins, 40079), ElementsAre(133, 147));
    EXPECT_THAT(typesWithLook(skins, 40055), ElementsAre(106));
    EXPECT_THAT(typesWithLook(skins, 30058), ElementsAre());
}

TEST(Skins, CardsFollowTheBandButFor107AndTheFlyingSwords) {
    // The pairs sit on the edges of the bands: one card up to level 10, two up to 20, three up to
    // 25 and four up to 30.
    for (const auto& [level, cards] :
         {std::pair{10, 1}, {11, 2}, {20, 2}, {21, 3}, {25, 3}, {26, 4}, {30, 4}}) {
        EXPECT_EQ(costOf(skin(126, level)), (ItemAmount{60320025, cards})) << level;
        EXPECT_EQ(costOf(skin(107, level)), (ItemAmount{60320007, 1})) << level;
        // Type 107 costs one card at each of these levels, yet its is_hide follows the band: at
        // level 25 it is 3 while the cost stays 1.
        EXPECT_EQ(skin(107, level).is_hide, cards) << level;
        EXPECT_EQ(costOf(skin(311, level)), std::nullopt) << level;
    }
}

TEST(Skins, AThroneHasOneLevelAndLastsTwoWeeks) {
    EXPECT_EQ(topLevel(content()[HorseSkinData].find(125)), 1);
    EXPECT_EQ(costOf(skin(125, 1)), (ItemAmount{60320026, 1}));
    // 1209600 seconds are 14 days of 86400 seconds. A skin without a time limit gives an empty
    // value, not a lifetime of zero.
    EXPECT_EQ(lifetimeOf(skin(125, 1)), std::chrono::seconds(1209600));
    EXPECT_EQ(lifetimeOf(skin(126, 1)), std::nullopt);
}

TEST(Skins, FlagsAndParametersReadAsWritten) {
    EXPECT_EQ(skin(306, 10).showWing, 1);
    EXPECT_EQ(skin(306, 11).showWing, std::nullopt);
    // The cell is empty at level 11 and the wings still show, so showsWings cannot depend on this
    // level's cell alone.
    EXPECT_TRUE(showsWings(skin(306, 11)));
    EXPECT_FALSE(showsWings(skin(124, 1)));
    EXPECT_FALSE(isHidden(skin(124, 1)));
    EXPECT_TRUE(isHidden(skin(107, 30)));
    // Both skins are read at level 11, and only the first has a parameter there.
    EXPECT_THAT(skin(103, 11).params, ElementsAre(5550));
    EXPECT_THAT(skin(104, 11).params, ElementsAre());
}

TEST(Skins, EveryLevelHasItsOwnSetAndWhatItNamesResolves) {
    std::set<Int> sets;
    Int skillLevels = 0;
    for (const Group<SkinLevel> ladder : content()[HorseSkinData]) {
        for (const SkinLevel& level : ladder) {
            // A set that two levels share is kept once, so it would lower the total expected
            // below.
            sets.insert(level.attribute_id);
            for (const Profession profession : kProfessions) {
                EXPECT_TRUE(bonusOf(content(), level, profession))
                    << level.attribute_id << ", profession " << codeOf(profession);
            }
            const std::optional<skills::Skill> skill = grantedSkill(content(), level);
            // Types 107 and 123 must resolve to a skill at every level, and no other type may
            // grant one.
            EXPECT_EQ(skill.has_value(), level.type == 107 || level.type == 123) << level.type;
            // Counts the levels whose skill has the same level as the skin, as level 11 of type
            // 107 names skill level 11.
            if (skill && skill->level == level.level) ++skillLevels;
        }
    }
    ASSERT_EQ(sets.size(), 1679u);
    // The largest id exceeds 2147483647, so a signed 32-bit integer could not hold these numbers.
    EXPECT_EQ(*sets.rbegin(), 3129900250);
    EXPECT_EQ(skillLevels, 40);
    EXPECT_EQ(bonusOf(content(), skin(110, 17), Profession::Warrior).value()[attributes::Code::a], 47560440);
}

}  // namespace
}  // namespace rules::skins
