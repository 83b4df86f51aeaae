/*
 * Checks how the drop display chooses what a monster shows at a given server age, and pins the
 * table behind it. A monster's records form one group; applicableRecord picks one of them by its
 * gate of merge count and days, and shownDrops pairs that record's items with their stars. The
 * DropShow tests exercise these functions, two of them on small sheets packed in memory. The
 * DropShowData tests walk the whole loaded table instead, so a change of content alone can fail
 * them. Their totals support one another, and the last test ties later maps to the earlier ones
 * they repeat.
 */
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

// Indexing creates a missing entry at 0, so a plain ++ is enough to count. Comparing with a whole
// expected map also fails on a key that the map doesn't list.
template <class Key>
using Census = std::map<Key, int>;

// A gate is a merge count and a day, compared in that order. Monster 1031001 has the gate {5, 22}:
// merge 5, day 21 falls short, day 22 reaches it, and merge 6, day 1 is past it although 1 is less
// than 22. An empty gate means that no record applies.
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

// The sheet runs from the greatest gate to the least: {2, 0}, {1, 15}, {0, 40}. At merge 1, day
// 50, both later gates are reached and {1, 15} wins on its merge count; taking the last one
// reached in stored order would give 40. At merge 1, day 1, {1, 15} is still ahead, so {0, 40}
// applies, whose days no longer matter after a merge.
TEST(DropShow, TheStoredOrderPlaysNoPart) {
    table::GroupSheet sheet(DropShowData);
    sheet.add(1, {{.merge_cnt = 2}, {.merge_cnt = 1, .req_days = 15}, {.req_days = 40}});
    const auto file = table::TableFile::fromBytes("Shuffled", sheet.pack());
    const Groups<DropShow> shuffled(file);
    EXPECT_EQ(applicableRecord(shuffled.find(1), mergeDay(1, 50)).value().req_days, 15);
    EXPECT_EQ(applicableRecord(shuffled.find(1), mergeDay(1, 1)).value().req_days, 40);
}

// At merge 3 both gates are reached and neither is greater, so the position in the group decides.
// Letting an equal gate replace the current choice would give 4010020.
TEST(DropShow, OfTwoRecordsWithOneGateTheEarlierApplies) {
    table::GroupSheet sheet(DropShowData);
    sheet.add(1,
              {{.merge_cnt = 1, .drop_show_item = {4010010}}, {.merge_cnt = 1, .drop_show_item = {4010020}}});
    const auto file = table::TableFile::fromBytes("Tied", sheet.pack());
    const Groups<DropShow> tied(file);
    EXPECT_THAT(applicableRecord(tied.find(1), mergeDay(3, 1)).value().drop_show_item, ElementsAre(4010010));
}

// A star count of 0 means an item without stars. The second record belongs to map 103, which has
// no star lists, so its items come out with 0 throughout.
TEST(DropShow, ItemsComeWithTheirStarsInStoredOrder) {
    EXPECT_EQ(shownDrops(drops().find(11500400)[0]),
              (std::vector<ShownDrop>{
                  {33040020, 5}, {4010060, 0}, {1011390, 0}, {1021391, 0}, {33010020, 5}, {33020020, 5}}));
    EXPECT_EQ(shownDrops(drops().find(1031103)[0]),
              (std::vector<ShownDrop>{{60340036, 0}, {60650101, 0}, {60013002, 0}, {60012004, 0}}));
}

// The map id is the key divided by 10000, so 20020200 belongs to map 2002 and the keys of one map
// lie side by side in key order.
TEST(DropShow, AMapsMonstersAreTheKeysWithItsId) {
    EXPECT_THAT(monstersOfMap(drops(), 2002), ElementsAre(20020200, 20020300, 20020400, 20020500));
    EXPECT_EQ(monstersOfMap(drops(), 103).size(), 61u);
    EXPECT_EQ(monstersOfMap(drops(), 4862).back(), 48620202);
    // None of these maps has keys. The last one times 10000 doesn't fit in 64 bits, so the lookup
    // has to cope with a key range that would overflow.
    for (const Int map : {Int{171}, Int{2010}, Int{4863}, Int{-1}, Int{1} << 62}) {
        EXPECT_THAT(monstersOfMap(drops(), map), IsEmpty());
    }
    // The serial is the key modulo 10000 and is split again by 100: 1031099 gives serial 1099,
    // class 10 and rest 99, while the next key, 1031100, moves on to class 11.
    EXPECT_EQ(splitMonsterType(1031099), (MonsterTypeParts{103, 1099, 10, 99}));
    EXPECT_EQ(splitMonsterType(1031100), (MonsterTypeParts{103, 1100, 11, 0}));
}

// The counts reveal added or lost keys and records. The item sum also reveals a changed id, but
// not a mere change of order.
TEST(DropShowData, EachHundredMapsAddUp) {
    using Totals = std::array<Int, 3>;  // Keys, records, and the sum of all their items.
    std::map<Int, Totals> totals;
    for (const DropGroup group : drops()) {
        // The map id is rounded down to its hundred, so map 2087 counts under 2000. A new entry
        // starts with three zeros.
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

// The last two numbers of an age are the merge count and the day since that merge. From merge 5,
// day 21 to day 22 the count rises by 50. At the last age it reaches 13536, which is the number of
// all keys, so by then no monster is without drops to show.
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

// The figures check one another: the classes and the variant counts each add up to 13536 keys, and
// the single gates add up to the 13366 keys that have one record.
TEST(DropShowData, KeysByClassVariantCountAndGate) {
    Census<Int> classes, maps, variantCounts;
    Census<std::pair<Int, Int>> singleGates;
    for (const DropGroup group : drops()) {
        ++classes[splitMonsterType(group.key()).monsterClass];
        ++maps[splitMonsterType(group.key()).mapId];
        ++variantCounts[std::ssize(group)];
        // A key with several records has no single gate, so those 170 keys stay out of this
        // census.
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

// The list lengths add up to 14086 records, which agrees with the variant counts of the test
// before: 13366 times 1, 48 times 2, 33 times 3 and so on. A template is a record's item families
// in stored order, so the same families in another order count separately.
TEST(DropShowData, RecordsByListTemplateStarsAndText) {
    Census<Int> lengths;
    Census<std::vector<Int>> templates;
    int starred = 0, ownText = 0, fromDayOne = 0, repeating = 0;
    for (const DropGroup group : drops()) {
        for (const DropShow& record : group) {
            std::vector<Int> families;
            for (const auto [item, stars] : shownDrops(record)) {
                families.push_back(items::splitItemId(item).family);
                // This holds both ways: an item of family 33 without stars fails, and so does a
                // star on another family.
                EXPECT_EQ(stars > 0, families.back() == 33) << record.id;
            }
            ++lengths[std::ssize(families)];
            ++templates[families];
            starred += !record.drop_show_star.empty();
            ownText += record.desc_type != 152;
            // The merge count plays no part here, so the gates {0, 1} and {5, 1} both count.
            fromDayOne += record.req_days == 1;
            // A set keeps one of each id, so it is smaller than the list just when an item is
            // listed more than once.
            repeating +=
                IdSet(record.drop_show_item.begin(), record.drop_show_item.end()).size() < families.size();
        }
    }
    // clang-format off
    EXPECT_EQ(lengths, (Census<Int>{{3, 21},  {4, 2292}, {5, 481}, {6, 10384}, {7, 257}, {8, 207},
                                    {9, 225}, {10, 208}, {11, 8},  {18, 1},    {19, 1},  {25, 1}}));
    // clang-format on
    EXPECT_EQ(templates.size(), 173u);
    // Indexing adds a template that isn't there, so these lookups must come after the size check
    // above. A template that no record has would read 0.
    EXPECT_THAT((std::array{templates[{4, 8, 1, 1, 1, 60}], templates[{4, 8, 35, 35, 35, 60}],
                            templates[{4, 8, 1, 1, 1, 1}], templates[{5, 38, 39, 4, 35, 35}],
                            templates[{111, 4, 8, 35, 35, 35}]}),
                ElementsAre(2727, 1100, 1071, 765, 540));
    EXPECT_THAT((std::array{starred, ownText, fromDayOne, repeating}), ElementsAre(144, 60, 13830, 139));
}

TEST(DropShowData, RecordsByFamilyDayStarTextAndRate) {
    IdSet families, starCounts, starredMaps, textIds, monstersWithText, days, variantMaps, mixedMaps;
    Census<std::vector<Int>> starredTemplates;
    int fromDayZero = 0;
    for (const DropGroup group : drops()) {
        const Int map = splitMonsterType(group.key()).mapId;
        if (group.size() > 1) variantMaps.insert(map);
        IdSet rates;
        for (const DropShow& record : group) {
            EXPECT_THAT(record.drop_show_canyu, IsEmpty()) << record.id;
            // The -1 stands for a missing rate, so a group in which only some records have one
            // yields two values and fails the check after the loop.
            rates.insert(record.drop_rate.value_or(-1));
            days.insert(record.req_days);
            // Only the gate {0, 0} counts. The total of 28 equals the single {0, 0} gates of the
            // earlier census, so no key with several records has this gate.
            fromDayZero += record.req_days == 0 && record.merge_cnt == 0;
            std::vector<Int> recordFamilies;
            IdSet recordStars;
            for (const auto [item, stars] : shownDrops(record)) {
                EXPECT_GE(item, 1000000) << record.id;  // An item type id, never a resource code.
                recordFamilies.push_back(items::splitItemId(item).family);
                // Zeros stay out, so stars of 5, 0, 0, 0, 5, 5 leave the one value 5 and pass the
                // check below that a record has a single star count.
                if (stars > 0) recordStars.insert(stars);
            }
            families.insert(recordFamilies.begin(), recordFamilies.end());
            if (!record.drop_show_star.empty()) {
                EXPECT_EQ(record.drop_show_star.size(), record.drop_show_item.size()) << record.id;
                EXPECT_EQ(recordStars.size(), 1u) << record.id;
                starCounts.insert(recordStars.begin(), recordStars.end());
                starredMaps.insert(map);
                ++starredTemplates[recordFamilies];
            }
            if (record.desc_type != 152) {
                textIds.insert(record.desc_type);
                monstersWithText.insert(record.id);
            }
        }
        EXPECT_EQ(rates.size(), 1u) << group.key();
    }
    // This needs the finished variantMaps, hence a second pass. A mixed map has keys with one
    // record beside keys with several; in the other 55 of the 63 maps each key has several.
    for (const Int map : variantMaps) {
        for (const Int monster : monstersOfMap(drops(), map)) {
            if (drops().find(monster).size() == 1) mixedMaps.insert(map);
        }
    }

    // clang-format off
    EXPECT_EQ(families, (IdSet{1,  3,  4,  5,  7,  8,  9,  11,  12,  15,  22,  23,  26,  29,  33,  34,  35,  36,
                               38, 39, 40, 42, 44, 45, 46, 47,  48,  49,  51,  52,  53,  54,  55,  56,  57,  58,
                               60, 82, 83, 84, 85, 87, 88, 89,  90,  91,  92,  93,  94,  97,  98,  99,  100, 102,
                               103, 104, 105, 108, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121,
                               123, 125}));
    // clang-format on
    EXPECT_EQ(days, (IdSet{0, 1, 8, 15, 16, 20, 22, 29, 31, 35, 36, 41, 43}));
    EXPECT_EQ(fromDayZero, 28);

    IdSet suitMaps;
    // Maps 1150 to 1173 and 2550 to 2573, 48 in all. The later half is also listed in the last
    // test as a repeat of the earlier one.
    for (Int map = 1150; map <= 1173; ++map) suitMaps.insert({map, map + 1400});
    EXPECT_EQ(starredMaps, suitMaps);
    EXPECT_EQ(*starCounts.begin(), 4);
    EXPECT_EQ(*starCounts.rbegin(), 15);
    // Key() compares the templates alone, so the number of records behind each isn't pinned.
    EXPECT_THAT(starredTemplates, ElementsAre(testing::Key(ElementsAre(33, 4, 1, 1, 33, 33)),
                                              testing::Key(ElementsAre(33, 4, 35, 35, 33, 33))));

    EXPECT_EQ(textIds, (IdSet{522, 523, 524, 536, 544, 545, 546, 547, 548, 549, 550, 551, 569, 570, 571}));
    EXPECT_EQ(monstersWithText,
              (IdSet{7180200, 7180300, 7180400, 20020200, 20020300, 20020400, 20020500, 20870200}));
    EXPECT_EQ(variantMaps.size(), 63u);
    EXPECT_EQ(mixedMaps, (IdSet{2087, 4010, 4011, 4012, 4013, 4014, 4020, 4043}));
}

/// A map's records by serial, without the key that each repeats.
std::map<Int, std::vector<DropShow>> recordsOfMap(Int map, const IdSet& leftOut) {
    std::map<Int, std::vector<DropShow>> records;
    for (const Int monster : monstersOfMap(drops(), map)) {
        // Both sides of a comparison get the same leftOut, so it must name both twins of a pair.
        // With only one named, its serial would be missing from one side and the maps would
        // differ.
        if (leftOut.contains(monster)) continue;
        for (DropShow record : drops().find(monster)) {
            // The loop variable is a copy, so the table keeps its ids. With ids left in, the
            // records of two maps could never be equal.
            record.id = 0;
            // Twins share the serial: 22010204 and 9010204 both land on 204.
            records[splitMonsterType(monster).serial].push_back(record);
        }
    }
    return records;
}

// Twins with differing values are first checked one by one, then kept out of the comparison of
// whole maps, so an unlisted difference still fails.
TEST(DropShowData, LaterMapsRepeatEarlierOnesButWhereTheyShowTheirOwn) {
    struct Repeat {
        Int first = 0, last = 0;
        /// The map that `first` repeats; `by` 0 repeats that one map throughout.
        Int base = 0;
        Int by = 1;
    };
    std::vector<Repeat> repeats{
        {2005, 2007, 700, 0}, {2008, 2008, 701},  {2020, 2024, 730},  {2041, 2059, 851},
        {2064, 2066, 714},    {2070, 2073, 720},  {2101, 2150, 801},  {2151, 2155, 1751},
        {2160, 2178, 870},    {2201, 2250, 901},  {2251, 2254, 1951}, {2300, 2342, 1300},
        {2350, 2392, 1300},   {2400, 2442, 1300}, {2450, 2495, 1100}, {2550, 2573, 1150},
        {2600, 2639, 1400},   {2650, 2699, 1350}, {2700, 2726, 1450}, {2750, 2753, 1500},
        {2770, 2788, 1520},   {2800, 2824, 1600}, {2900, 2918, 1700}, {2919, 2927, 1790},
        {2950, 2978, 1550},   {3000, 3080, 1900}, {4031, 4036, 2931}, {4041, 4041, 2941},
        {4018, 4019, 4016, 0}};
    // For block 4100, maps 4130 to 4133 repeat 4120 to 4123, and 4135 repeats 4125.
    for (const Int block : {4100, 4150, 4200, 4250}) {
        repeats.push_back({block + 30, block + 33, block + 20});
        repeats.push_back({block + 35, block + 35, block + 25});
    }
    const Int blockBases[] = {4100, 4101, 4102, 4150, 4151, 4152, 4200, 4201, 4202, 4250, 4251, 4252};
    // Each base serves five maps in a row: step 0 sets 4300 to 4304 against 4100, and step 11 sets
    // 4410 to 4414 against 4252.
    for (Int step = 0; step < std::ssize(blockBases); ++step) {
        repeats.push_back({4300 + 10 * step, 4304 + 10 * step, blockBases[step], 0});
    }
    // The twins that show values of their own, beside their bases.
    const struct {
        Int monster;
        std::size_t position;
        Int item;
    } ownValues[] = {{9010204, 2, 1011250},   {22010204, 2, 1011210},  {11330400, 2, 35011830},
                     {24830400, 2, 35011810}, {11350400, 2, 35011850}, {24850400, 2, 35011830},
                     {13900200, 4, 4010110},  {26900200, 4, 4010120}};
    for (const auto& [monster, position, item] : ownValues) {
        // Positions count from 1, so position 2 is drop_show_item[1].
        EXPECT_EQ(drops().find(monster)[0].drop_show_item[position - 1], item) << monster;
    }
    // These are three of the four twin pairs above. The fourth, 13900200 and 26900200, isn't
    // needed here because the loop passes over map 2690 as a whole.
    const IdSet leftOut{22010204, 24830400, 24850400, 9010204, 11330400, 11350400};
    // Map 2690 takes its ring a map sooner than its base, so it shows what the base's next map does.
    EXPECT_EQ(recordsOfMap(2690, {}), recordsOfMap(1391, {}));

    IdSet withoutDrops;
    for (const Repeat& repeat : repeats) {
        for (Int map = repeat.first; map <= repeat.last; ++map) {
            // The entry {2020, 2024, 730} sets map 2022 against 730 + 1 * 2 = 732. With `by` 0 the
            // offset vanishes, so 2005 to 2007 all face 700.
            const Int base = repeat.base + repeat.by * (map - repeat.first);
            // A later map without drops repeats nothing.
            if (monstersOfMap(drops(), map).empty()) {
                withoutDrops.insert(map);
            } else if (map != 2690) {
                EXPECT_EQ(recordsOfMap(map, leftOut), recordsOfMap(base, leftOut))
                    << map << " repeats " << base;
            }
        }
    }
    // 35 maps: 2909, and 3025 to 3059 except 3049. Because the loop compares nothing for a map
    // without drops, this set is what catches a map that has lost them.
    IdSet expectedWithout{2909};
    for (Int map = 3025; map <= 3059; ++map) {
        if (map != 3049) expectedWithout.insert(map);
    }
    EXPECT_EQ(withoutDrops, expectedWithout);
}

}  // namespace
}  // namespace rules::drops
