/*
 * Checks how an attribute id and a profession lead to a set of attributes and then to a rating.
 * Control runs through rowKey, which writes the profession into the id, resolveAttributeSet, which
 * finds the row, and rateAttributeSet, which weighs the set for the same profession. The last two
 * tests also open the raw tables, because typed rows do not show how many keys are stored.
 */
#include "rules/attributes/AttributeBase.h"
#include "rules/attributes/AttributeTables.h"
#include "support/Content.h"

namespace rules::attributes {
namespace {

using enum Code;
using enum Profession;

TEST(AttributeSets, TheProfessionGoesIntoTheTablesOwnDigit) {
    // Warrior is written as 1, Magic as 2 and Priest as 4. The decimal place depends on the id:
    // ten-thousands here, units for 1011001080, thousands for 1001010004.
    EXPECT_EQ(rowKey(1210000001, Priest), 1210040001);
    EXPECT_EQ(rowKey(3129900250, Magic), 3129920250);
    EXPECT_EQ(rowKey(1011001080, Priest), 1011001084);
    EXPECT_EQ(rowKey(1001010004, Magic), 1001012004);
    EXPECT_EQ(rowKey(1030010050, Warrior), 1030011050);
    EXPECT_EQ(rowKey(1880030011, Priest), 1880030011);
    EXPECT_EQ(rowKey(1390000001, Priest), 1390000001);
}

TEST(AttributeSets, ResolveToTheProfessionsRowOrToNothing) {
    EXPECT_EQ(resolveAttributeSet(content(), 1060000010, Priest),
              (AttributeSet{{g, 151}, {h, 301}, {i, 68}, {j, 136}, {k, 83}, {l, 166}}));
    EXPECT_EQ(resolveAttributeSet(content(), 1060000100, Magic).value()[f], 1811);
    for (const Int unknown : {Int{0}, Int{1060000011}, Int{1070000010}, Int{-1060000010}}) {
        EXPECT_FALSE(resolveAttributeSet(content(), unknown, Warrior)) << unknown;
    }
    // A table that holds no priest rows gives a priest no set.
    EXPECT_TRUE(resolveAttributeSet(content(), 1540100010, Magic));
    EXPECT_FALSE(resolveAttributeSet(content(), 1540100010, Priest));
}

TEST(AttributeSets, ParallelRowsRateAlike) {
    for (const auto& [profession, rating] :
         {std::pair{Warrior, 1357.061}, {Magic, 1357.061}, {Priest, 1357.0303}}) {
        const AttributeSet set = resolveAttributeSet(content(), 1060000010, profession).value();
        EXPECT_DOUBLE_EQ(rateAttributeSet(content(), set, profession), rating);
    }
    EXPECT_EQ(rateAttributeSet(content(), {{b, 500}, {e, 10}, {h, 10}}, Warrior), 0);
    // The factor is 1250. Both numbers exceed 32 bits, but a double holds the product exactly, so
    // plain equality works.
    EXPECT_EQ(rateAttributeSet(content(), {{w, 14895516000}}, Warrior), 18619395000000.0);
}

TEST(AttributeSets, WeightRowsHoldTheirCodes) {
    const table::Value weights = content().open(AttributeData0.name).root();
    for (const auto& [key, codes] : {std::pair{1, 108u}, {2, 108u}, {4, 108u}, {10, 127u}}) {
        EXPECT_EQ(weights[key].as<table::Value::Map>()->size(), codes) << key;
    }
    std::map<Int, int> codesByWeight;
    for (const Code code : kCodes) {
        ++codesByWeight[content()[AttributeData0].find(kEveryCodeWeights).value()[code]];
    }
    // The counts add up to 127, the size of row 10 above, so a code that gains another weight
    // shows here.
    EXPECT_EQ(codesByWeight, (std::map<Int, int>{{10000, 68}, {20000, 28}, {40000, 29}, {160000, 2}}));

    const AttributeSet priest = content()[AttributeData0].find(4).value();
    EXPECT_EQ((std::vector{priest[d4], priest[t], priest[d0], priest[e2], priest[e3]}),
              (std::vector<Int>{667, 67, 20000, 11111, 9091}));
}

TEST(AttributeSets, TheBaseTemplateStoresEveryNamedAttribute) {
    EXPECT_EQ(content()[AttributeBaseData], AttributeBase{.id = 1});
    EXPECT_EQ(content().open(AttributeBaseData.name).root().as<table::Value::Map>()->size(), 50u);
}

}  // namespace
}  // namespace rules::attributes
