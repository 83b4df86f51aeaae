#pragma once

#include <optional>

#include "rules/common/PackedLevel.h"
#include "rules/common/ServerAge.h"
#include "rules/common/WorldIds.h"
#include "rules/items/Items.h"

namespace rules::boss_maps {

// The upper ends of a level window that set no limit, for windows of plain levels, of rebirths and of realms.
inline constexpr PackedLevel kAnyPlainLevel{999};
inline constexpr PackedLevel kAnyRebirth{999999};
inline constexpr PackedLevel kAnyRealm{99000000};

/// Who may enter a boss map, how they get there and what a visit costs. A gate of 0 is no gate.
struct BossMap {
    Int mapId = 0;
    Int pos_x = 0;
    Int pos_y = 0;
    /// The category. Categories are known by number only.
    Int type = 0;
    PackedLevel req_level{};
    /// The progress in the map's category that it asks for.
    Int req_data = 0;
    /// The level window, both ends included.
    PackedLevel min_condition{};
    PackedLevel max_condition{};
    Int req_itemtype = 0;
    Int req_itemtype_num = 0;
    Int req_money = 0;
    /// The open day on which the next maps of the series open. It does not close this one.
    Int max_open = 0;
    Int req_start_days = 0;
    Int spend_type = 0;
    Int spend_num = 0;
    IntList owner_prize_types;
    IntList owner_prize_nums;
    IntList shared_prize_types;
    IntList shared_prize_nums;
    Int req_merge_days = 0;
    Int req_merge_times = 0;
    Int max_day_limit = 0;
    /// The df level is a second level of the player, which tells apart the maps at the last rebirth.
    Int req_min_df_lv = 0;
    Int req_max_df_lv = 0;
    /// The list index; see `listPlace`.
    Int suoyin_id = 0;
    Int is_reward_map = 1;
    /// The teleport that leads here; see `places::destination`.
    std::optional<Int> active_teleport_id = 0;

    ServerDay mergeGate() const { return {req_merge_times, req_merge_days}; }

    TABLE_RECORD(BossMap, mapId, pos_x, pos_y, type, req_level, req_data, min_condition, max_condition,
                 req_itemtype, req_itemtype_num, req_money, max_open, req_start_days, spend_type, spend_num,
                 owner_prize_types, owner_prize_nums, shared_prize_types, shared_prize_nums, req_merge_days,
                 req_merge_times, max_day_limit, req_min_df_lv, req_max_df_lv, suoyin_id, is_reward_map,
                 active_teleport_id);
};

inline constexpr table::OneLevel<BossMap> BossMapData{"BossMapData", "CfgMonster", &BossMap::mapId};

/// How a map is reached. To one with neither way the client offers none.
struct Route {
    /// The cell at which the map itself is entered.
    std::optional<MapCell> cell;
    std::optional<Int> teleportId;

    bool operator==(const Route&) const = default;
};

Route routeTo(const BossMap& map);

std::optional<items::ItemAmount> entryItem(const BossMap& map);

/// What the server charges for a visit. It is shown to the player and is no gate.
struct VisitCost {
    Int code = 0;
    /// May be 0.
    Int amount = 0;

    bool operator==(const VisitCost&) const = default;
};

std::optional<VisitCost> visitCost(const BossMap& map);

/// Whether the server is old enough for the map, whoever the player is.
bool serverAgeGatesMet(const BossMap& map, ServerAge age);

/// What a boss map asks of a player. An item or a category that is not named counts as 0.
struct Entrant {
    PackedLevel level{};
    Int dfLevel = 0;
    /// By category: the number that the category's `req_data` is a lower bound on.
    Keyed<Int> progress;
    /// By item type id: how many the player holds.
    Keyed<Int> items;
    Int money = 0;
};

/// In the order in which the gates are tested.
enum class Refusal {
    /// An open-day or merge gate that is never met: no age of the server opens the map.
    NeverOpens,
    OpenDay,
    Merge,
    LevelTooLow,
    LevelTooHigh,
    DfLevel,
    Progress,
    EntryItem,
    EntryMoney,
};

/// The first gate that keeps the player out, or nothing if the map is open to them.
std::optional<Refusal> entryRefusal(const BossMap& map, const Entrant& player, ServerAge age);

}  // namespace rules::boss_maps
