/*
 * Pins the boss map table and the rules that read it. The first tests guard the data with row
 * counts, sums and checks on each row; the later ones run chosen rows through routeTo, visitCost,
 * serverAgeGatesMet and entryRefusal, and build a BossList to look at order and lookups. The tests
 * read the same table through maps() and change nothing in it, so they can run in any order. An
 * edit to the table is likely to need new expected numbers in several of them.
 */
#include <map>
#include <set>

#include "rules/boss_maps/BossList.h"
#include "support/Content.h"

namespace rules::boss_maps {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Rows<BossMap>& maps() {
    return content()[BossMapData];
}

// Returns a copy of the row. The id must be in the table, since the lookup result is unwrapped
// without a check.
BossMap row(Int mapId) {
    return maps().find(mapId).value();
}

/// With absent cells as 0.
Int sumOfNumbers(BossMap map) {
    Int sum = 0;
    // The branches are chosen at compile time for each field's type, so a field is only compiled
    // against the branch that fits it. Lists are left out of the sum; a new field type that cannot
    // be cast to Int stops the build here.
    map.forEachField([&]<class Field>(std::size_t, const Field& field) {
        if constexpr (std::is_same_v<Field, std::optional<Int>>) {
            sum += field.value_or(0);
        } else if constexpr (!std::is_same_v<Field, IntList>) {
            sum += static_cast<Int>(field);
        }
    });
    return sum;
}

TEST(BossMapData, EachCategoryHasItsRowsAndTheirSum) {
    std::map<Int, std::pair<Int, Int>> found;
    for (const BossMap& map : maps()) {
        ++found[map.type].first;
        found[map.type].second += sumOfNumbers(map);
    }
    // Each entry is category, then number of rows and sum of their numeric cells, map ids
    // included. Maps compare by key as well, so a category that appears or vanishes fails too. The
    // row counts add up to 2043.
    const decltype(found) expected{
        {2, {60, 1740074124}},  {3, {48, 80874071}},    {5, {108, 147019288}},   {6, {110, 145986938}},
        {8, {14, 899010660}},   {11, {76, 257450}},     {12, {208, 4161098950}}, {14, {2, 485796}},
        {16, {92, 132542028}},  {17, {8, 110155}},      {18, {80, 236353}},      {19, {40, 205608}},
        {21, {40, 211660}},     {22, {45, 3751372294}}, {23, {25, 595407603}},   {24, {176, 200266745}},
        {25, {48, 1666227010}}, {26, {80, 125199888}},  {27, {150, 849554}},     {28, {2, 9170}},
        {29, {54, 309296}},     {30, {2, 9026}},        {34, {6, 5797532}},      {35, {2, 1932274}},
        {36, {1, 805768}},      {37, {38, 32040388}},   {38, {19, 189162}},      {40, {221, 1974256}},
        {43, {6, 7244306}},     {44, {2, 2414486}},     {45, {10, 12074030}},    {46, {58, 439702}},
        {47, {12, 105696}},     {49, {8, 9663034}},     {50, {10, 12077170}},    {51, {50, 408095}},
        {52, {2, 16521}},       {53, {60, 485030}},     {55, {6, 7250253}},      {56, {2, 2416523}},
        {57, {10, 12082695}},   {58, {10, 12075850}},   {59, {42, 380628}}};
    EXPECT_EQ(found, expected);
}

TEST(BossMapData, FieldsAreStoredInOrder) {
    // ElementsAre checks order and number, so adding, removing or moving a field fails here.
    EXPECT_THAT(BossMap::kFieldNames,
                ElementsAre("mapId", "pos_x", "pos_y", "type", "req_level", "req_data", "min_condition",
                            "max_condition", "req_itemtype", "req_itemtype_num", "req_money", "max_open",
                            "req_start_days", "spend_type", "spend_num", "owner_prize_types",
                            "owner_prize_nums", "shared_prize_types", "shared_prize_nums", "req_merge_days",
                            "req_merge_times", "max_day_limit", "req_min_df_lv", "req_max_df_lv", "suoyin_id",
                            "is_reward_map", "active_teleport_id"));
}

void expectSoundLevels(const BossMap& map) {
    constexpr PackedLevel kNone{};
    // From 10000 on a value holds realm, rebirth and level (3110000 is realm 3, rebirth 11, level
    // 0); below that it is a plain level.
    const auto isPacked = [](PackedLevel level) { return level >= PackedLevel{10000}; };

    // A packed lower bound starts on a whole rebirth, so its level part is 0.
    for (const PackedLevel lowest : {map.req_level, map.min_condition}) {
        EXPECT_TRUE(!isPacked(lowest) || unpackLevel(lowest).level == 0);
    }
    if (isPacked(map.max_condition)) {
        const LevelParts end = unpackLevel(map.max_condition);
        // Category 8 ends its windows on a bare realm such as 10000000, the others on the last
        // level of a rebirth, as in 999999.
        EXPECT_TRUE(map.type == 8 ? end.rebirth == 0 && end.level == 0 : end.level == 9999);
    }
    // The two lower bounds may each be absent, but where both are set they must agree. An upper
    // bound needs min_condition beside it.
    EXPECT_TRUE(map.req_level == kNone || map.min_condition == kNone || map.req_level == map.min_condition);
    EXPECT_TRUE(map.max_condition == kNone ||
                (map.min_condition != kNone && map.min_condition <= map.max_condition));
}

TEST(BossMapData, EveryRowIsSound) {
    std::set<Int> listIndexes;
    for (std::size_t index = 0; index < maps().size(); ++index) {
        const BossMap map = maps()[index];
        // Names the map in failures, also in those raised inside expectSoundLevels.
        SCOPED_TRACE(map.mapId);
        EXPECT_EQ(map.mapId, maps().keyAt(index));
        EXPECT_EQ(map.pos_x == 0, map.pos_y == 0);
        expectSoundLevels(map);
        // A day after a merge means nothing without the merge count, so days may not stand alone.
        EXPECT_TRUE(map.req_merge_times != 0 || map.req_merge_days == 0);
        EXPECT_EQ(map.req_itemtype == 0, map.req_itemtype_num == 0);
        // Zero may repeat and is never inserted, thanks to the short circuit. Any other index must
        // be unique, or two maps would claim one place in the list.
        EXPECT_TRUE(map.suoyin_id == 0 || listIndexes.insert(map.suoyin_id).second);
        EXPECT_TRUE(map.max_day_limit == 0 && map.req_max_df_lv == 0);
        EXPECT_TRUE(map.owner_prize_types.empty() && map.owner_prize_nums.empty() &&
                    map.shared_prize_types.empty() && map.shared_prize_nums.empty());
    }
}

TEST(BossMap, IsReachedByACellATeleportBothOrNeither) {
    std::map<std::pair<bool, bool>, int> byCellAndTeleport;
    int emptyTeleportCells = 0;
    for (const BossMap& map : maps()) {
        const Route route = routeTo(map);
        ++byCellAndTeleport[{route.cell.has_value(), route.teleportId.has_value()}];
        // Only 63 rows count here, yet 1483 + 67 = 1550 routes lack a teleport, so routeTo also
        // gives none for rows whose field is filled.
        emptyTeleportCells += !map.active_teleport_id;
    }
    EXPECT_EQ(byCellAndTeleport,
              (decltype(byCellAndTeleport){
                  {{true, true}, 65}, {{true, false}, 1483}, {{false, true}, 428}, {{false, false}, 67}}));
    EXPECT_EQ(emptyTeleportCells, 63);
    EXPECT_EQ(routeTo(row(713)), (Route{MapCell{24, 91}, 2009}));
    EXPECT_EQ(routeTo(row(168)), (Route{.teleportId = 1037}));
}

TEST(BossMap, ACostCodeWithoutAnAmountIsStillACost) {
    EXPECT_EQ(visitCost(row(1302)), (VisitCost{4, 13}));
    // A cost of amount 0 differs from no cost at all, so callers have to test the optional and not
    // the amount.
    EXPECT_EQ(visitCost(row(1711)), (VisitCost{3, 0}));
    EXPECT_FALSE(visitCost(row(1713)));
}

TEST(BossMap, MoreMapsOpenAsTheServerAges) {
    // An age is open day, merge count and day since that merge. Even the oldest server here opens
    // 1963 of the 2043 maps.
    const std::pair<ServerAge, int> cases[] = {{{1, 0, 0}, 177},    {{30, 0, 0}, 756},   {{100, 1, 1}, 937},
                                               {{200, 2, 1}, 1182}, {{300, 3, 1}, 1258}, {{900, 7, 1}, 1963}};
    for (const auto& [age, expected] : cases) {
        int open = 0;
        for (const BossMap& map : maps()) open += serverAgeGatesMet(map, age);
        EXPECT_EQ(open, expected) << age;
    }
}

TEST(BossMap, TheFirstGateThatIsNotMetRefuses) {
    using enum Refusal;
    constexpr std::nullopt_t kOpen = std::nullopt;
    // Realm 50, rebirth 99, level 0: high enough that the cases using it test some other gate.
    const PackedLevel top{50990000};
    struct Case {
        Int map;
        Entrant player;
        ServerAge age;
        std::optional<Refusal> refusal;
    };
    // Many cases come in pairs on both sides of one gate: 3109999 is refused by map 177 and
    // 3110000 enters. Map 1754 answers NeverOpens even on an unmerged server, so that refusal
    // comes ahead of Merge. For map 242, progress 4 under key 16 does not make up for progress 3
    // under key 8.
    const Case cases[] = {
        {700, {}, openDay(1), kOpen},
        // Merge day 999 is not reached by waiting or merging, nor is merge count 99.
        {650, {top}, mergeDay(2, 999), NeverOpens},
        {650, {top}, mergeDay(3, 1), NeverOpens},
        {1754, {top, 2000}, mergeDay(99, 1), NeverOpens},
        {1754, {}, openDay(1), NeverOpens},
        // Merge 1, day 30.
        {624, {top}, openDay(500), Merge},
        {624, {top}, mergeDay(1, 29), Merge},
        {624, {top}, mergeDay(1, 30), kOpen},
        {624, {top}, mergeDay(2, 1), kOpen},
        // Open day 31 as well as merge 2.
        {720, {top}, {30, 2, 1}, OpenDay},
        {720, {top}, {31, 1, 20}, Merge},
        {720, {top}, {31, 2, 1}, kOpen},
        {177, {PackedLevel{3109999}}, openDay(1), LevelTooLow},
        {177, {PackedLevel{3110000}}, openDay(1), kOpen},
        // A window of realms ends on the first level of its last realm.
        {232, {.level = PackedLevel{10000000}, .progress = {{8, 1}}}, openDay(1), kOpen},
        {232, {.level = PackedLevel{10000001}, .progress = {{8, 1}}}, openDay(1), LevelTooHigh},
        {242, {.level = PackedLevel{99000001}, .progress = {{8, 4}}}, openDay(1), kOpen},
        {242, {.level = top, .progress = {{8, 3}, {16, 4}}}, openDay(1), Progress},
        {846, {top, 649}, mergeDay(4, 1), DfLevel},
        {846, {top, 650}, mergeDay(4, 1), kOpen},
        {951, {.level = top, .items = {{60021043, 1}}}, openDay(1), EntryItem},
        {951, {.level = top, .items = {{60021044, 1}}}, openDay(1), kOpen},
        {2080, {.level = top, .money = 9999}, mergeDay(1, 8), EntryMoney},
        {2080, {.level = top, .money = 10000}, mergeDay(1, 8), kOpen},
        // A window without an upper end, and a cost, which keeps nobody out.
        {2300, {top}, openDay(8), kOpen},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(entryRefusal(row(each.map), each.player, each.age), each.refusal)
            << "map " << each.map << ", " << each.age;
    }
}

TEST(BossMap, LevelWindowsSlideAlongASeries) {
    struct Case {
        Int listGroup;
        Int level;
        std::vector<Int> open;
    };
    // Group 7 goes by rebirths: 110000 is rebirth 11 and 500000 is rebirth 50. Group 12 begins
    // with plain levels, and its 10000 is the first rebirth.
    const Case cases[] = {
        {7, 100000, {}},
        {7, 110000, {801}},
        {7, 500000, {817, 818, 819, 820}},
        {7, 1000000, {842, 843, 844, 845}},
        {5, 920000, {937, 938, 939, 940}},
        {5, 990000, {941, 942, 943, 944}},
        {12, 13, {851, 852}},
        {12, 100, {862, 863, 864, 865}},
        {12, 10000, {880, 881, 882, 883}},
    };
    const BossList list(maps());
    for (const Case& each : cases) {
        std::vector<Int> open;
        for (const BossList::Entry& entry : list.group(each.listGroup)) {
            // A refusal for whatever reason drops the map, so the server age is held at day 30 and
            // only the level varies.
            if (!entryRefusal(row(entry.mapId), {PackedLevel{each.level}}, openDay(30))) {
                open.push_back(entry.mapId);
            }
        }
        EXPECT_EQ(open, each.open) << "group " << each.listGroup << ", level " << each.level;
    }
}

TEST(BossList, OrdersMapsByGroupAndPlace) {
    const BossList list(maps());
    // Five fewer than the table's 2043 rows; map 394 is one without a place.
    EXPECT_EQ(list.all().size(), 2038u);
    EXPECT_FALSE(listPlace(row(394)));

    std::vector<Int> group;
    for (const BossList::Entry& entry : list.group(25)) group.push_back(entry.mapId);
    // Place decides the order, not the map id, so 700 comes last.
    EXPECT_THAT(group, ElementsAre(2005, 2006, 2007, 700));
    EXPECT_THAT(list.group(8), IsEmpty());
    EXPECT_THAT(list.group(63), IsEmpty());

    EXPECT_EQ(list.mapAt({1, 99}), 482);
    EXPECT_EQ(list.mapAt({2, 0}), 483);
    EXPECT_EQ(list.mapAt({55, 99}), 3049);
    // {1, 100} has to stay a gap and not run on into {2, 0}, which exists.
    for (const ListPlace gap : {ListPlace{0, 0}, {1, 79}, {1, 100}, {21, 12}, {62, 22}}) {
        EXPECT_FALSE(list.mapAt(gap));
    }

    EXPECT_THAT(list.mapsOfCategory(34), ElementsAre(2750, 2751, 2752, 1500, 1501, 1502));
    EXPECT_THAT(list.mapsOfTeleport(2010), ElementsAre(714, 2064));
    // Maps without a teleport are not gathered under id 0.
    EXPECT_THAT(list.mapsOfTeleport(0), IsEmpty());
}

// The sums cannot tell if two maps of a series swap their levels.
TEST(BossList, LevelsNeverFallAlongASeries) {
    const BossList list(maps());
    std::vector<Int> falls;
    BossMap previous;
    for (const BossList::Entry& entry : list.all()) {
        const BossMap map = row(entry.mapId);
        // A series goes on only while the category stays the same and the index rises by exactly
        // one; a gap starts a new series.
        const bool sameSeries = map.type == previous.type && map.suoyin_id == previous.suoyin_id + 1;
        if (sameSeries &&
            (map.req_level < previous.req_level || map.min_condition < previous.min_condition)) {
            falls.push_back(map.mapId);
        }
        // Updated after a fall too, so each map is compared with its direct neighbour: levels 10,
        // 20, 5, 6 would report only the third.
        previous = map;
    }
    // Category 17 alternates, and in categories 19 and 21 only the first map asks for a level.
    EXPECT_THAT(falls, ElementsAre(2082, 2084, 1002, 1052));
}

}  // namespace
}  // namespace rules::boss_maps
