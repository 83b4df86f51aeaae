/*
 * Collects a description of each table the client reads into one sorted list. The table constants
 * have different types, so a set of overloads turns each into the same plain entry, and the
 * overload that matches decides the shape recorded. The list of names is derived from these
 * entries, so the two cannot disagree. The list is built anew on each call, and nothing is cached
 * or shared between calls.
 */
#include "rules/Catalog.h"

#include <algorithm>

#include "rules/activities/Configurations.h"
#include "rules/activities/Priority.h"
#include "rules/arena/Ladder.h"
#include "rules/arena/Prizes.h"
#include "rules/attributes/AttributeBase.h"
#include "rules/attributes/AttributeTables.h"
#include "rules/boss_maps/BossMap.h"
#include "rules/drops/DropShow.h"
#include "rules/festival/Festival.h"
#include "rules/goals/Achievements.h"
#include "rules/goals/Chapters.h"
#include "rules/growth/Artifacts.h"
#include "rules/growth/Equipment.h"
#include "rules/growth/Halidom.h"
#include "rules/growth/Treasures.h"
#include "rules/items/GiftBox.h"
#include "rules/liveness/DailyCalendar.h"
#include "rules/liveness/WeeklyTasks.h"
#include "rules/names/NameFragments.h"
#include "rules/places/Dungeon.h"
#include "rules/places/SpawnPoint.h"
#include "rules/places/Teleport.h"
#include "rules/places/Tower.h"
#include "rules/rankings/RankingRewards.h"
#include "rules/shop/Goods.h"
#include "rules/skills/Skills.h"
#include "rules/skins/Skins.h"

namespace rules {
namespace {

using table::Shape;

// The record type is deduced from the constant, so one template serves all tables of this shape.
// The next overload differs only in the shape it reports.
template <class Record>
CatalogEntry entryOf(const table::OneLevel<Record>& table) {
    return {table.name, Shape::OneLevel, table.workbook, table::fieldName(table.keyField)};
}

template <class Record>
CatalogEntry entryOf(const table::TwoLevels<Record>& table) {
    return {table.name, Shape::TwoLevels, table.workbook, table::fieldName(table.keyField)};
}

template <class Root>
CatalogEntry entryOf(const table::HandWritten<Root>& table) {
    // The workbook and key field are left at their empty defaults.
    return {table.name, Shape::HandWritten};
}

/// The client reads every activity configuration as a hand-written table.
CatalogEntry entryOf(const activities::Configuration& configuration) {
    return {configuration.name, Shape::HandWritten};
}

}  // namespace

// Table constants do not register themselves: a new one has to be added here by hand. The numbered
// attribute tables and the activity configurations are taken from lists of their own, so additions
// to those lists arrive here without a change.
std::vector<CatalogEntry> catalog() {
    std::vector<CatalogEntry> entries;
    // Accepts a mix of table types in one call: the fold picks the overload for each argument
    // separately and appends the entries from left to right.
    const auto add = [&](const auto&... tables) { (entries.push_back(entryOf(tables)), ...); };

    add(attributes::AttributeBaseData, attributes::AttributeData0);
    for (const Int number : attributes::attributeTableNumbers()) add(*attributes::attributeTable(number));

    add(items::GiftItemTypeData, shop::MallItemData);

    add(places::FuBenSYMGMap, places::BossPosition, places::HeavenPassData);

    add(boss_maps::BossMapData, places::ActiveTeleport);

    add(skills::MagicTypeData, skins::HorseSkinData);
    add(growth::HalLevelData, growth::CollectZhenBaoData, growth::ActiveSwordData, growth::ArtifactsLevelData,
        growth::AdditionGuardEquipData, growth::AdditionSuitData);

    add(drops::DropShowData);

    add(liveness::ActivityShowData, liveness::ActivityRuleLanguageData, liveness::ActivitySettleData,
        liveness::LivenessWeekData);
    add(goals::AchievementData, goals::AchievementTaskData, goals::AncientChaptersData);

    add(arena::ArenaLevelData, arena::ArenaStageData, arena::ArenaRobotClientData, arena::ArenaDailyPrizeData,
        arena::ArenaSerialPrizeData, arena::ArenaChallegePrizeData, arena::ArenaFirstStagePrizeData,
        arena::ArenaFirstWinPrizeData, arena::ArenaFiveChallegePrizeData, arena::ArenaCareerPrizeData);

    add(rankings::ActivityRankConfig, names::AdjectivenamelistManData, names::AdjectivenamelistWomanData);

    add(activities::ActivityPriorityData, festival::Festival13);
    for (const activities::Configuration& configuration : activities::configurations()) add(configuration);

    // Sorting last makes the order of the calls above irrelevant, so they can be grouped by
    // subject. Duplicates are not removed: a table added twice would be listed twice.
    std::ranges::sort(entries, {}, &CatalogEntry::name);
    return entries;
}

std::vector<std::string_view> tableNames() {
    std::vector<std::string_view> names;
    // Only the view is copied. An entry does not own the characters of its name, so the names do
    // not depend on the temporary list, which is gone after the loop.
    for (const CatalogEntry& entry : catalog()) names.push_back(entry.name);
    return names;
}

}  // namespace rules
