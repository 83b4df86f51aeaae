/*
 * Walks the stored tables and checks the rules that link them: shapes and columns, references from
 * one table to another, calendars of stages, lists that belong together, drop displays and rich
 * text. Most tests hand a callback to forEveryMap or forEveryValueOf, which call it with a value
 * and a path that failure messages print. Others read typed rows through content(). Many tests end
 * by checking how much they met, so that a check that no longer finds its fields fails and does
 * not pass unnoticed.
 */
#include <fmt/core.h>

#include "rules/Catalog.h"
#include "rules/activities/Calendar.h"
#include "rules/attributes/AttributeTables.h"
#include "rules/boss_maps/BossMap.h"
#include "rules/drops/DropShow.h"
#include "rules/growth/Treasures.h"
#include "rules/liveness/WeeklyTasks.h"
#include "rules/places/SpawnPoint.h"
#include "rules/places/Teleport.h"
#include "rules/shop/Goods.h"
#include "rules/skills/Skills.h"
#include "rules/skins/Skins.h"
#include "rules/text/RichText.h"
#include "support/Content.h"

// What holds across all the exported files. These tests read the stored form and go by field names, so that
// they cover a new table without being told of it.
namespace rules {
namespace {

using table::Key;
using table::Shape;
using table::Value;
using Names = std::set<std::string, std::less<>>;

/// Is given a map and its path, such as "BossMapData/104".
using MapVisitor = std::function<void(const Value& map, const std::string& path)>;

// Visits a map before the maps inside it and adds each key to the path. List elements count from
// 1, so the second record of group 7 in a table Tasks has the path "Tasks/7/2". A list that is
// empty or begins with an integer is left out, being taken for plain numbers. Other values end the
// descent.
void visitMaps(const Value& value, const std::string& path, const MapVisitor& visit) {
    if (const auto* map = value.as<Value::Map>()) {
        visit(value, path);
        for (const auto& [key, inner] : *map) visitMaps(inner, path + "/" + table::toString(key), visit);
    } else if (const auto* list = value.as<Value::List>();
               list && !list->empty() && !list->front().as<Int>()) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            visitMaps((*list)[i], fmt::format("{}/{}", path, i + 1), visit);
        }
    }
}

// The root map of each table is visited too, with the bare table name as its path.
void forEveryMap(const MapVisitor& visit) {
    for (const std::string_view name : tableNames()) {
        visitMaps(content().open(name).root(), std::string(name), visit);
    }
}

/// The integers of a field that holds one, or a list of them.
std::vector<Int> integersOf(const Value& field) {
    // A text, a map or an absent field gives an empty list, so callers need not ask for the kind
    // of field first. Elements of a list that are not integers are left out.
    if (const Int* number = field.as<Int>()) return {*number};
    std::vector<Int> numbers;
    if (const auto* list = field.as<Value::List>()) {
        for (const Value& element : *list) {
            if (const Int* number = element.as<Int>()) numbers.push_back(*number);
        }
    }
    return numbers;
}

/// Calls `check` with every integer under a field of one of these names. Returns how many tables had one.
std::size_t forEveryValueOf(const Names& fields,
                            const std::function<void(Int, const std::string& path)>& check) {
    Names tables;
    forEveryMap([&](const Value& map, const std::string& path) {
        for (const auto& [key, value] : *map.as<Value::Map>()) {
            if (!fields.contains(table::toString(key))) continue;
            for (const Int number : integersOf(value)) {
                check(number, path + "/" + table::toString(key));
                // The table's name is the path up to the first slash. The path of a root map has
                // none; find then gives npos and substr keeps the whole path. The set counts a
                // table once, however many fields it has, and only if one of them held an integer.
                tables.insert(path.substr(0, path.find('/')));
            }
        }
    });
    return tables.size();
}

// Gives the keys in stored order, which the callers compare as well. Anything that is not a map,
// such as an absent value, has no keys.
std::vector<Key> keysOf(const Value& map) {
    std::vector<Key> keys;
    if (const auto* entries = map.as<Value::Map>()) {
        for (const auto& entry : *entries) keys.push_back(entry.key);
    }
    return keys;
}

/// The number columns of a sheet that have empty cells.
std::map<std::string_view, Names> columnsWithEmptyCells() {
    return {
        {places::BossPosition.name, {"color"}},
        {skins::HorseSkinData.name, {"showWing"}},
        {liveness::LivenessWeekData.name, {"link", "icon"}},
        {skills::MagicTypeData.name, {"all_power", "all_per_power"}},
        {boss_maps::BossMapData.name, {"active_teleport_id"}},
        {drops::DropShowData.name, {"drop_rate"}},
        {shop::MallItemData.name, {"discount"}},
        {growth::CollectZhenBaoData.name, {"effect"}},
    };
}

/// A table of attribute sets stores only the codes that a row has, so its rows differ in their columns.
bool isAttributeTable(std::string_view name) {
    // The number list is searched by table name, because a catalog entry gives only its name.
    return name == attributes::AttributeData0.name ||
           std::ranges::any_of(attributes::attributeTableNumbers(),
                               [&](Int number) { return attributes::attributeTable(number)->name == name; });
}

TEST(AllTables, HaveTheShapeAndTheWorkbookOfTheirConstant) {
    std::map<Shape, int> shapes;
    for (const CatalogEntry& entry : catalog()) {
        const table::TableFile& file = content().open(entry.name);
        // The count uses the shape found in the file, while the check below compares it with the
        // one in the catalog.
        ++shapes[file.shape()];
        EXPECT_EQ(file.shape(), entry.shape) << entry.name;
        EXPECT_EQ(file.workbook(), entry.workbook) << entry.name;
    }
    // These make 96 + 15 + 66 = 177 tables. Adding or removing a table, or changing its shape,
    // means changing these numbers.
    EXPECT_EQ(shapes, (std::map<Shape, int>{
                          {Shape::OneLevel, 96}, {Shape::TwoLevels, 15}, {Shape::HandWritten, 66}}));
}

TEST(AllTables, SheetsKeepTheExportConventions) {
    // This copy is not const because the lookup by name below adds an empty set for a table that
    // is not listed.
    std::map<std::string_view, Names> mayBeEmpty = columnsWithEmptyCells();
    for (const CatalogEntry& entry : catalog()) {
        // Hand-written tables have no common columns, and the rows of attribute tables differ in
        // theirs, so neither can meet the column check below.
        if (entry.shape == Shape::HandWritten || isAttributeTable(entry.name)) continue;
        const std::string_view name = entry.name;
        const table::TableFile& file = content().open(name);
        // The skills repeat their key in a group's first record alone, which their constant cannot say: the
        // later records store only what differs from the first.
        const bool isSkill = name == skills::MagicTypeData.name;
        const std::string keyField(isSkill ? "type" : entry.keyField);
        const Names& emptyColumns = mayBeEmpty[name];

        const Value root = file.root();
        const std::vector<Key> keys = keysOf(root);
        // Looks for a key that is greater than or equal to the one after it. Finding none proves
        // that the keys rise strictly, which rules out duplicates too.
        EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end(), std::greater_equal()), keys.end()) << name;

        std::optional<std::vector<Key>> columns;
        for (const auto& [key, stored] : *root.as<Value::Map>()) {
            SCOPED_TRACE(fmt::format("{}/{}", name, table::toString(key)));
            const Value::List* group = stored.as<Value::List>();
            // A list is stored only for a group of two or more records, and only in a two-level
            // table. A group of one is stored as the bare record.
            EXPECT_TRUE(!group || (entry.shape == Shape::TwoLevels && group->size() > 1));
            // Both cases become one temporary list, which the loop keeps alive, so that a bare
            // record goes through the same checks as a group.
            for (const Value& record : group ? *group : Value::List{stored}) {
                for (const auto& [field, value] : *record.as<Value::Map>()) {
                    for (const Int number : integersOf(value)) ASSERT_GE(number, 0) << table::toString(field);
                }
                // A skill record above level 1 holds only differences. It must not repeat the key,
                // and it is left out of the column check, as its columns depend on what changed.
                const bool isDeltaRow = isSkill && table::fromValue<Int>(record["level"]) > 1;
                EXPECT_EQ(record[keyField], isDeltaRow ? Value() : table::toValue(std::get<Int>(key)));
                if (isDeltaRow) continue;

                std::vector<Key> own = keysOf(record);
                // Columns that may be empty are taken out of every record, whether it has them or
                // not, so that they cannot make two records differ.
                std::erase_if(
                    own, [&](const Key& field) { return emptyColumns.contains(table::toString(field)); });
                // The first full record of a table sets the columns, and all later ones must have
                // the same in the same order.
                if (!columns) columns = own;
                EXPECT_EQ(own, *columns);
            }
        }
    }
}

TEST(AllTables, AttributeRowsArePositiveAndBelongToTheirTable) {
    for (const Int number : attributes::attributeTableNumbers()) {
        const Rows<attributes::AttributeSet>& rows = content()[*attributes::attributeTable(number)];
        EXPECT_FALSE(rows.empty()) << number;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const attributes::AttributeSet set = rows[row];
            // The number worked out from a row's key has to lead back to the table that holds the
            // row, or a lookup by id would search the wrong table.
            EXPECT_EQ(attributes::tableNumberOf(rows.keyAt(row)), number);
            // A row equal to a default set would carry no attribute at all.
            EXPECT_NE(set, attributes::AttributeSet()) << rows.keyAt(row);
            for (const attributes::Code code : attributes::kCodes) ASSERT_GE(set[code], 0) << rows.keyAt(row);
        }
    }
}

TEST(AllTables, EveryAttributeSetResolvesForEveryProfession) {
    const auto resolves = [](Int attrId, const std::string& path) {
        // An id of 0 stands for no set and must resolve to nothing; any other id must resolve for
        // each profession.
        for (const Profession profession : kProfessions) {
            EXPECT_EQ(attributes::resolveAttributeSet(content(), attrId, profession).has_value(), attrId != 0)
                << path << ": " << attrId << " for profession " << codeOf(profession);
        }
    };
    // Exactly six tables use these fields, so a new one, or one that loses them, shows up here.
    EXPECT_EQ(forEveryValueOf({"attr_id", "attribute_id"}, resolves), 6u);
}

TEST(AllTables, EverySkillAndTeleportThatARowNamesExists) {
    int skills = 0;
    forEveryMap([&](const Value& map, const std::string& path) {
        const auto type = table::fromValue<Int>(map["magic_type"]);
        // A map without the field reads as 0 and is passed over, as most maps are not about
        // skills.
        if (type == 0) return;
        ++skills;
        const auto level = table::fromValue<Int>(map["magic_level"]);
        // The level is looked up as a position in the skill's group, so a level beyond the last
        // record fails as well as an unknown skill.
        EXPECT_TRUE(content()[skills::MagicTypeData].find(type).atPosition(level)) << path;
    });
    EXPECT_GT(skills, 0);

    const auto exists = [](Int teleport, const std::string& path) {
        // A teleport of 0 means none and needs no row.
        EXPECT_TRUE(teleport == 0 || content()[places::ActiveTeleport].contains(teleport)) << path;
    };
    EXPECT_EQ(forEveryValueOf({"active_teleport_id"}, exists), 1u);
}

TEST(AllTables, EveryStageHasABodyAndEveryCyclePlaysStagesOfItsOwn) {
    int calendars = 0;
    forEveryMap([&](const Value& map, const std::string& path) {
        const Value& stages = map["x_stage_cfg"];
        if (stages.isAbsent()) return;
        ++calendars;
        // By default the bodies of the stages lie in the map itself, beside x_stage_cfg. If one of
        // the holders below is present, its keys are taken instead.
        std::vector<Key> bodies = keysOf(map);
        // The weekend draw's prizes are the server's alone: all that its stages have is a title.
        for (const char* holder : {"x_cfg", "awards", "award_cfg", "left_page_title"}) {
            // There is no break, so the last holder present in the list decides when a map has
            // several.
            if (!map[holder].isAbsent()) bodies = keysOf(map[holder]);
        }
        // Drops the text keys, such as x_stage_cfg itself, and leaves only the stage numbers.
        std::erase_if(bodies, [](const Key& key) { return !std::holds_alternative<Int>(key); });
        // The comparison works both ways: a stage without a body fails, and so does a body without
        // a stage.
        EXPECT_EQ(bodies, keysOf(stages)) << path;

        for (const Key& mergeCount : keysOf(map["x_round_cfg"])) {
            for (const Int stage : integersOf(map["x_round_cfg"][mergeCount]["round_stage"])) {
                EXPECT_FALSE(stages[stage].isAbsent()) << path << ": stage " << stage;
                // A cycle may list only stages of its own merge count. Stage 203, for example,
                // gives 203 / 100 = 2 and belongs under key 2.
                EXPECT_EQ(Key(stage / 100), mergeCount) << path << ": stage " << stage;
            }
        }
    });
    EXPECT_EQ(calendars, 41);
}

// A stage lies in the merge count that its key names, and the stages of one merge count follow one another in
// the order of their keys, so that a day opens one stage at most. The trial challenge keys its stages by
// their day codes, and the weekend activities number theirs straight through the merges.
TEST(AllTables, StagesFollowOneAnotherWithinTheirMergeCount) {
    const Names numberedThrough{"ActivityConf_900000269", "ActivityConf_900000270"};
    int calendars = 0;
    forEveryMap([&](const Value& map, const std::string& path) {
        const auto* stages = map["x_stage_cfg"].as<Value::Map>();
        if (!stages) return;
        ++calendars;
        // The two tables named above skip only the check of the key; their days are still checked.
        const bool keyedByMerge = !numberedThrough.contains(path.substr(0, path.find('/')));
        std::map<Int, Int> lastDayOfMerge;
        for (const auto& [key, stored] : *stages) {
            const Int stage = std::get<Int>(key);
            const auto days = table::fromValue<activities::StageDays>(stored);
            const ServerDay first = dayOfCode(days.first);
            const std::string at = fmt::format("{}: stage {}", path, stage);
            EXPECT_GE(first.day, 1) << at;
            // A stage either stays open for ever or ends on a day of the merge count in which it
            // began, and not before its first day.
            EXPECT_TRUE(days.last == kForever ||
                        (days.first <= days.last && dayOfCode(days.last).mergeCount == first.mergeCount))
                << at;
            // A key that equals the code of its first day is accepted as it is. Any other key must
            // carry the merge count in its hundreds, so key 203 needs a first day in merge count
            // 2.
            if (keyedByMerge && stage != days.first) {
                EXPECT_EQ(stage / 100, first.mergeCount) << at;
            }
            if (const auto earlier = lastDayOfMerge.find(first.mergeCount); earlier != lastDayOfMerge.end()) {
                // The comparison is strict, because a stage that began on the last day of the one
                // before would share that day with it. Stages of different merge counts are not
                // compared.
                EXPECT_LT(earlier->second, days.first) << at;
            }
            lastDayOfMerge[first.mergeCount] = days.last;
        }
    });
    EXPECT_EQ(calendars, 41);
}

TEST(AllTables, ParallelListsPairUp) {
    const std::pair<const char*, const char*> pairs[] = {{"item_types", "item_nums"},
                                                         {"itemtypes", "itemnums"},
                                                         {"itemtypes", "flag"},
                                                         {"prize_types", "prize_nums"},
                                                         {"prize_type", "prize_num"},
                                                         {"prize_item", "prize_num"},
                                                         {"prize_ids", "prize_amouts"},
                                                         {"award_item_types", "award_nums"},
                                                         {"award", "amount"},
                                                         {"req_itemtypes", "req_itemnums"},
                                                         {"owner_prize_types", "owner_prize_nums"},
                                                         {"shared_prize_types", "shared_prize_nums"}};
    std::set<std::string> met;
    forEveryMap([&](const Value& map, const std::string& path) {
        for (const auto& [ids, counts] : pairs) {
            // A map may have one field of a pair without the other; the rule covers only maps that
            // have both.
            if (map[ids].isAbsent() || map[counts].isAbsent()) continue;
            met.insert(std::string(ids) + counts);
            const IntList idList = integersOf(map[ids]);
            const IntList countList = integersOf(map[counts]);
            // A single number counts as a list of one, so one id pairs with one amount. Lists of
            // unequal length pass only when both are none.
            EXPECT_TRUE(idList.size() == countList.size() || (idList.isNone() && countList.isNone()))
                << path << "/" << ids;
        }
    });
    // Every pair has to turn up at least once, so a misspelt or outdated name in the list above
    // fails here.
    EXPECT_EQ(met.size(), std::size(pairs));
}

TEST(AllTables, AnItemFieldHoldsAResourceCodeOrAnItemTypeId) {
    const Names itemFields{"item_type",     "item_types",         "itemtype",       "itemtypes",
                           "price_type",    "prof_items",         "drop_show_item", "drop_show",
                           "req_itemtype",  "req_itemtypes",      "req_item",       "req_item_type",
                           "prize_type",    "prize_types",        "prize_item",     "prize_ids",
                           "award",         "award_item_types",   "cost_itemtype",  "x_cost_itemtype",
                           "spacail_award", "x_fishing_itemtype", "body_item",      "weapen_item",
                           "_grItem_type",  "_hhItem_type"};
    const auto isItem = [](Int item, const std::string& path) {
        // Negative numbers are sorted out before isResourceCode is asked. Whatever is no resource
        // code must be at least 1,000,000.
        EXPECT_TRUE((item >= 0 && items::isResourceCode(item)) || item >= 1000000) << path << ": " << item;
    };
    EXPECT_GT(forEveryValueOf(itemFields, isItem), 80u);
    // JP_reward keeps its items as the keys of a map, where the walk over field values above does
    // not see them. A text key would make std::get throw.
    forEveryMap([&](const Value& map, const std::string& path) {
        for (const Key& item : keysOf(map["JP_reward"])) isItem(std::get<Int>(item), path);
    });
}

TEST(AllTables, TheMonstersOfAnOpenBossMapShowTheirDrops) {
    const std::map<Int, Int> rateByCategory{{3, 10},  {5, 10},  {6, 10},  {8, 10},  {11, 10}, {14, 0},
                                            {25, 10}, {29, 10}, {30, 10}, {34, 10}, {35, 10}, {37, 10},
                                            {38, 10}, {40, 10}, {58, 10}, {59, 10}};
    const Groups<drops::DropShow>& displays = content()[drops::DropShowData];
    std::vector<Int> mapsWithoutMonsters;
    std::size_t mapsWithMonsters = 0, monstersOnBossMaps = 0;
    for (const boss_maps::BossMap& map : content()[boss_maps::BossMapData]) {
        // A record gives way only to another, so the first day on which the map is open decides.
        const ServerAge opening{std::max<Int>(map.req_start_days, 1), map.req_merge_times,
                                std::max<Int>(map.req_merge_days, 1)};
        // The opening age is built from the map's own gates, with day numbers of 0 raised to 1.
        // The map must therefore be open at that age, unless its merge gate can never be met.
        EXPECT_EQ(serverAgeGatesMet(map, opening), !neverMet(map.mergeGate())) << map.mapId;
        const auto rate = rateByCategory.find(map.type);

        const std::vector<Int> monsters = drops::monstersOfMap(displays, map.mapId);
        if (monsters.empty()) mapsWithoutMonsters.push_back(map.mapId);
        // The bool adds 1 for a map that has monsters and 0 for one that has none.
        mapsWithMonsters += !monsters.empty();
        monstersOnBossMaps += monsters.size();
        for (const Int monster : monsters) {
            // Having records is not enough: one of them must apply on the map's first open day, or
            // the monster would show no drops then.
            EXPECT_TRUE(drops::applicableRecord(displays.find(monster), opening))
                << "DropShowData/" << monster;
            for (const drops::DropShow& record : displays.find(monster)) {
                // Every record is checked, not just the one that applies. A category missing from
                // the table above must have no rate at all, which differs from category 14, whose
                // rate has to be present and 0.
                EXPECT_EQ(record.drop_rate,
                          rate == rateByCategory.end() ? std::nullopt : std::optional(rate->second))
                    << "DropShowData/" << monster;
            }
        }
    }
    // These six and the 2,037 below account for all 2,043 rows of the boss-map table.
    EXPECT_THAT(mapsWithoutMonsters, testing::ElementsAre(394, 395, 396, 397, 398, 2010));
    // The other 341 maps with drops, and their 1,353 monsters, have no boss-map row.
    EXPECT_EQ(mapsWithMonsters, 2037u);
    EXPECT_EQ(monstersOnBossMaps, 12183u);
}

TEST(AllTables, EveryTextIsWellFormedRichText) {
    const auto count = [](std::string_view text, std::string_view word) {
        std::size_t found = 0;
        for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) ++found;
        return found;
    };
    const auto check = [&](std::string_view text, const std::string& path) {
        EXPECT_EQ(text.find('\n'), std::string_view::npos) << path;
        EXPECT_EQ(count(text, "<font"), count(text, "</font>")) << path << ": " << text;
        for (const text::Line& line : text::parseRichText(text)) {
            for (const text::Run& run : line) {
                // The parser takes the tags that it knows out of the text, so a "<" left in a run
                // is a tag that it did not understand.
                EXPECT_EQ(run.text.find('<'), std::string::npos) << path << ": " << text;
            }
        }
        const std::size_t placeholders = count(text, "%s") + count(text, "%d");
        // A text with a placeholder may have no other percent sign: "50% of %d" has two and fails,
        // while "50%" passes because it has no placeholder.
        EXPECT_TRUE(placeholders == 0 || (placeholders == 1 && count(text, "%") == 1))
            << path << ": " << text;
    };
    std::size_t texts = 0;
    forEveryMap([&](const Value& map, const std::string& path) {
        for (const auto& [key, value] : *map.as<Value::Map>()) {
            const std::string field = path + "/" + table::toString(key);
            if (const auto* text = value.as<std::string>()) {
                check(*text, field);
                ++texts;
            } else if (const auto* list = value.as<Value::List>()) {
                // Texts in a list are checked under the path of the list. Maps in a list need no
                // care here, as forEveryMap visits them on their own.
                for (const Value& element : *list) {
                    if (const auto* text = element.as<std::string>()) check(*text, field);
                }
            }
        }
    });
    EXPECT_GT(texts, 0u);
}

}  // namespace
}  // namespace rules
