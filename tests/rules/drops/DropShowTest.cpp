#include "rules/drops/DropShow.h"
#include "rules/items/Items.h"
#include "support/Content.h"
#include "table/Sheets.h"

namespace rules::drops {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Groups<DropShow>& drops() {
    return content()[DropShowData];
}

template <class Key>
using Census = std::map<Key, int>;

TEST(DropShow, TheGreatestGateReachedApplies) {
    const struct {
        Int monster;
        ServerAge age;
        std::optional<ServerDay> gate;
    } cases[] = {{1031001, mergeDay(5, 21), {}},        {1031001, mergeDay(5, 22), {{5, 22}}},
                 {1031001, mergeDay(6, 1), {{5, 22}}},  {1031103, openDay(1), {{0, 0}}},
                 {5140001, mergeDay(2, 30), {}},        {5140001, mergeDay(2, 40), {{2, 36}}},
                 {5140001, mergeDay(8, 1), {{3, 1}}},   {5570200, openDay(14), {{0, 1}}},
                 {5570200, openDay(1015), {{0, 15}}},   {5570200, mergeDay(1, 14), {{1, 1}}},
                 {29310200, mergeDay(4, 90), {{2, 1}}}, {1040001, openDay(1), {}}};
    for (const auto& [monster, age, gate] : cases) {
        const std::optional<DropShow> record = applicableRecord(drops().find(monster), age);
        EXPECT_EQ(record ? std::optional(record->gate()) : std::nullopt, gate) << monster << " at " << age;
    }
}

TEST(DropShow, TheStoredOrderPlaysNoPart) {
    table::GroupSheet sheet(DropShowData);
    sheet.add(1, {{.merge_cnt = 2}, {.merge_cnt = 1, .req_days = 15}, {.req_days = 40}});
    const auto file = table::TableFile::fromBytes("Shuffled", sheet.pack());
    const Groups<DropShow> shuffled(file);
    EXPECT_EQ(applicableRecord(shuffled.find(1), mergeDay(1, 50)).value().req_days, 15);
    EXPECT_EQ(applicableRecord(shuffled.find(1), mergeDay(1, 1)).value().req_days, 40);
}

TEST(DropShow, ItemsComeWithTheirStarsInStoredOrder) {
    EXPECT_EQ(shownDrops(drops().find(11500400)[0]),
              (std::vector<ShownDrop>{
                  {33040020, 5}, {4010060, 0}, {1011390, 0}, {1021391, 0}, {33010020, 5}, {33020020, 5}}));
    EXPECT_EQ(shownDrops(drops().find(1031103)[0]),
              (std::vector<ShownDrop>{{60340036, 0}, {60650101, 0}, {60013002, 0}, {60012004, 0}}));
}

TEST(DropShow, AMapsMonstersAreTheKeysWithItsId) {
    EXPECT_THAT(monstersOfMap(drops(), 2002), ElementsAre(20020200, 20020300, 20020400, 20020500));
    EXPECT_EQ(monstersOfMap(drops(), 103).size(), 61u);
    EXPECT_EQ(monstersOfMap(drops(), 4862).back(), 48620202);
    for (const Int map : {Int{171}, Int{2010}, Int{4863}, Int{-1}, Int{1} << 62}) {
        EXPECT_THAT(monstersOfMap(drops(), map), IsEmpty());
    }
    EXPECT_EQ(splitMonsterType(1031099), (MonsterTypeParts{103, 1099, 10, 99}));
}

TEST(DropShowData, EachHundredMapsAddUp) {
    using Totals = std::array<Int, 3>;  // Keys, records, and the sum of all their items.
    std::map<Int, Totals> totals;
    for (const DropGroup group : drops()) {
        auto& [keys, records, sum] = totals[splitMonsterType(group.key()).mapId / 100 * 100];
        ++keys;
        for (const DropShow& record : group) {
            ++records;
            for (const Int item : record.drop_show_item) sum += item;
        }
    }
    // clang-format off
    const std::map<Int, Totals> expected{
        { 100, {663, 663,  34802966521}}, { 200, {677, 677,  48141450771}}, { 300, {285, 285,  25140929275}},
        { 400, {439, 439,  37564153942}}, { 500, {272, 296,  42314798162}}, { 600, {525, 525,  87788813148}},
        { 700, {277, 375,  77709245995}}, { 800, {406, 406,  74062458824}}, { 900, {295, 295,  50134372424}},
        {1000, {960, 960,  41374531402}}, {1100, {207, 207,  38692104628}}, {1200, {960, 960,  88551658100}},
        {1300, {379, 379,  48311310428}}, {1400, {268, 268,  55454325221}}, {1500, {267, 272,  84703385724}},
        {1600, {333, 333, 126511684352}}, {1700, {668, 673, 165733819743}}, {1800, {390, 390,  69079146300}},
        {1900, {251, 253,  88146062997}}, {2000, {220, 372,  66801334856}}, {2100, {351, 351,  64746709387}},
        {2200, {270, 270,  46127190978}}, {2300, {258, 258,  24020778756}}, {2400, {264, 264,  39462311714}},
        {2500, { 72,  72,  11240182212}}, {2600, {410, 410,  72286960490}}, {2700, {259, 264,  65984557655}},
        {2800, {157, 157,  27118558227}}, {2900, {227, 248,  86928515821}}, {3000, {231, 233,  84477368849}},
        {4000, {427, 663, 204749821545}}, {4100, {400, 400, 100169796080}}, {4200, {400, 400, 100969804870}},
        {4300, {250, 250,  62781033950}}, {4400, { 50,  50,  12646208800}}, {4500, {192, 192,  53667288086}},
        {4600, {192, 192,  53859290198}}, {4700, {192, 192,  54051292350}}, {4800, {192, 192,  54243294562}},
    };
    // clang-format on
    EXPECT_THAT(totals, testing::ContainerEq(expected));
}

TEST(DropShowData, MoreMonstersShowDropsAsTheServerAges) {
    const std::pair<ServerAge, int> cases[] = {{{1, 0, 0}, 11048},
                                               {{400, 2, 1}, 12176},
                                               {{400, 5, 21}, 13468},
                                               {{400, 5, 22}, 13518},
                                               {{900, 6, 22}, 13536}};
    for (const auto& [age, expected] : cases) {
        int showing = 0;
        for (const DropGroup group : drops()) showing += applicableRecord(group, age).has_value();
        EXPECT_EQ(showing, expected) << age;
    }
}

TEST(DropShowData, KeysByClassVariantCountAndGate) {
    Census<Int> classes, maps, variantCounts;
    Census<std::pair<Int, Int>> singleGates;
    for (const DropGroup group : drops()) {
        ++classes[splitMonsterType(group.key()).monsterClass];
        ++maps[splitMonsterType(group.key()).mapId];
        ++variantCounts[std::ssize(group)];
        if (group.size() == 1) ++singleGates[{group[0].merge_cnt, group[0].req_days}];
    }
    EXPECT_EQ(maps.size(), 2378u);
    // clang-format off
    EXPECT_EQ(classes, (Census<Int>{
        {0, 52}, {1, 27}, {2, 10657}, {3, 2520}, {4, 164}, {5, 36}, {6, 21}, {7, 2}, {10, 34}, {11, 23}}));
    EXPECT_EQ(variantCounts, (Census<Int>{
        {1, 13366}, {2, 48}, {3, 33}, {4, 23}, {5, 27}, {6, 16}, {7, 10}, {8, 7}, {9, 1}, {11, 1}, {14, 4}}));
    EXPECT_EQ(singleGates, (decltype(singleGates){
        {{0, 0}, 28}, {{0, 1}, 10991}, {{2, 1}, 1076}, {{3, 1}, 304},
        {{4, 1}, 13}, {{5, 1}, 918},   {{5, 22}, 18},  {{6, 22}, 18}}));
    // clang-format on
}

TEST(DropShowData, RecordsByListTemplateStarsAndText) {
    Census<Int> lengths;
    Census<std::vector<Int>> templates;
    int starred = 0, ownText = 0, fromDayOne = 0, repeating = 0;
    for (const DropGroup group : drops()) {
        for (const DropShow& record : group) {
            std::vector<Int> families;
            for (const auto [item, stars] : shownDrops(record)) {
                families.push_back(items::splitItemId(item).family);
                EXPECT_EQ(stars > 0, families.back() == 33) << record.id;
            }
            ++lengths[std::ssize(families)];
            ++templates[families];
            starred += !record.drop_show_star.empty();
            ownText += record.desc_type != 152;
            fromDayOne += record.req_days == 1;
            repeating +=
                IdSet(record.drop_show_item.begin(), record.drop_show_item.end()).size() < families.size();
        }
    }
    // clang-format off
    EXPECT_EQ(lengths, (Census<Int>{{3, 21},  {4, 2292}, {5, 481}, {6, 10384}, {7, 257}, {8, 207},
                                    {9, 225}, {10, 208}, {11, 8},  {18, 1},    {19, 1},  {25, 1}}));
    // clang-format on
    EXPECT_EQ(templates.size(), 173u);
    EXPECT_THAT((std::array{templates[{4, 8, 1, 1, 1, 60}], templates[{4, 8, 35, 35, 35, 60}],
                            templates[{4, 8, 1, 1, 1, 1}], templates[{5, 38, 39, 4, 35, 35}],
                            templates[{111, 4, 8, 35, 35, 35}]}),
                ElementsAre(2727, 1100, 1071, 765, 540));
    EXPECT_THAT((std::array{starred, ownText, fromDayOne, repeating}), ElementsAre(144, 60, 13830, 139));
}

}  // namespace
}  // namespace rules::drops
