/*
 * Decides whether a player may enter a boss map and derives the route, entry item and visit cost
 * from its record. entryRefusal tests the server's age first, through the same helper as
 * serverAgeGatesMet, so the two agree on it. The player's own gates follow, and the first that
 * fails is the answer.
 */
#include "rules/boss_maps/BossMap.h"

#include "rules/common/Counts.h"

namespace rules::boss_maps {
namespace {

std::optional<Refusal> serverAgeRefusal(const BossMap& map, ServerAge age) {
    // Tested before the other gates, so a map whose merge gate stays shut for good reports
    // NeverOpens even while its open day is also still ahead.
    if (neverMet(map.req_start_days) || neverMet(map.mergeGate())) return Refusal::NeverOpens;
    if (!dayGateMet(map.req_start_days, age.openDay)) return Refusal::OpenDay;
    if (!mergeGateMet(map.mergeGate(), age)) return Refusal::Merge;
    return std::nullopt;
}

bool hasLevelLimit(const BossMap& map) {
    const PackedLevel end = map.max_condition;
    // A 0 at either end lifts the upper limit, as do the three special ends. Without the exception
    // for 999, a player at rebirth 1, level 50, packed as 10050, would count as above it.
    return map.min_condition != PackedLevel{} && end != PackedLevel{} && end != kAnyPlainLevel &&
           end != kAnyRebirth && end != kAnyRealm;
}

}  // namespace

Route routeTo(const BossMap& map) {
    Route route{.cell = givenCell(map.pos_x, map.pos_y)};
    // An empty id passes this test too, but copying it leaves the route without a teleport, just
    // as 0 does.
    if (map.active_teleport_id != 0) route.teleportId = map.active_teleport_id;
    return route;
}

std::optional<items::ItemAmount> entryItem(const BossMap& map) {
    return items::singleItem(map.req_itemtype, map.req_itemtype_num);
}

std::optional<VisitCost> visitCost(const BossMap& map) {
    if (map.spend_type == 0) return std::nullopt;
    return VisitCost{map.spend_type, map.spend_num};
}

bool serverAgeGatesMet(const BossMap& map, ServerAge age) {
    return !serverAgeRefusal(map, age);
}

std::optional<Refusal> entryRefusal(const BossMap& map, const Entrant& player, ServerAge age) {
    if (const auto refusal = serverAgeRefusal(map, age)) return refusal;
    // Both lower bounds apply, so the higher one decides.
    if (player.level < map.req_level || player.level < map.min_condition) return Refusal::LevelTooLow;
    if (hasLevelLimit(map) && player.level > map.max_condition) return Refusal::LevelTooHigh;
    if (!lowerGateMet(map.req_min_df_lv, player.dfLevel)) return Refusal::DfLevel;
    if (!lowerGateMet(map.req_data, countOf(player.progress, map.type))) return Refusal::Progress;
    if (const auto item = entryItem(map); item && countOf(player.items, item->item) < item->count) {
        return Refusal::EntryItem;
    }
    if (!lowerGateMet(map.req_money, player.money)) return Refusal::EntryMoney;
    return std::nullopt;
}

}  // namespace rules::boss_maps
