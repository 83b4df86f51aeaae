#pragma once

#include <optional>
#include <vector>

#include "rules/common/PackedLevel.h"
#include "rules/common/ServerAge.h"
#include "rules/common/WorldIds.h"

namespace rules::places {

/// A teleport destination. A requirement of 0 always passes.
struct Teleport {
    /// Teleport ids and map ids overlap, but have nothing to do with each other.
    Int id = 0;
    Int sort = 0;
    Int mapid = 0;
    /// The landing cells, paired by position.
    IntList posx;
    IntList posy;
    PackedLevel level_req{};
    Int vip_req = 0;
    /// What the player must hold. The client deducts nothing.
    Int bind_gold_req = 0;
    Int bind_money_req = 0;
    /// The open day from which the destination can be used.
    Int req_start_days = 0;
    Text des;
    /// A link to the character who stands at the destination; see `parseLinkText`.
    Text linktext;

    TABLE_RECORD(Teleport, id, sort, mapid, posx, posy, level_req, vip_req, bind_gold_req, bind_money_req,
                 req_start_days, des, linktext);
};

inline constexpr table::OneLevel<Teleport> ActiveTeleport{"ActiveTeleport", "CfgTeleport", &Teleport::id};

/// The destination that a teleport id field names. 0 and an empty cell name none.
std::optional<Teleport> destination(const Rows<Teleport>& teleports, std::optional<Int> teleportId);

/// The destinations on a map, by ascending id.
std::vector<Teleport> destinationsOnMap(const Rows<Teleport>& teleports, Int mapId);

/// In stored order. The player lands on the first.
std::vector<MapCell> landingCells(const Teleport& teleport);

/// What a destination asks of a player.
struct Traveller {
    PackedLevel level{};
    Int vipLevel = 0;
    Int boundGold = 0;
    Int boundMoney = 0;
};

enum class TeleportRefusal { Level, VipLevel, OpenDay, BoundGold, BoundMoney };

/// The first requirement that is not met, or nothing if the player may use the destination.
std::optional<TeleportRefusal> teleportRefusal(const Teleport& teleport, const Traveller& player,
                                               ServerAge age);

}  // namespace rules::places
