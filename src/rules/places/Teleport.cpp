/*
 * Looks destinations up by id or by map, pairs their coordinate lists into cells, and names the
 * first requirement that a traveller misses.
 */
#include "rules/places/Teleport.h"

#include <algorithm>

namespace rules::places {

std::optional<Teleport> destination(const Rows<Teleport>& teleports, std::optional<Int> teleportId) {
    // An absent id also counts as 0 and ends here, so the dereference below has a value.
    if (teleportId.value_or(0) == 0) return std::nullopt;
    return teleports.find(*teleportId);
}

std::vector<Teleport> destinationsOnMap(const Rows<Teleport>& teleports, Int mapId) {
    std::vector<Teleport> found;
    for (Teleport teleport : teleports) {
        if (teleport.mapid == mapId) found.push_back(std::move(teleport));
    }
    return found;
}

std::vector<MapCell> landingCells(const Teleport& teleport) {
    std::vector<MapCell> cells;
    // The shorter list sets the count: three x values with two y values give at most two cells.
    for (std::size_t i = 0; i < std::min(teleport.posx.size(), teleport.posy.size()); ++i) {
        // Skipped pairs leave no gap, so a cell's index may differ from its index in the lists.
        if (const auto cell = givenCell(teleport.posx[i], teleport.posy[i])) cells.push_back(*cell);
    }
    return cells;
}

std::optional<TeleportRefusal> teleportRefusal(const Teleport& teleport, const Traveller& player,
                                               ServerAge age) {
    // The order of the checks decides what is told: a player short of both level and bound gold
    // gets `Level`.
    if (player.level < teleport.level_req) return TeleportRefusal::Level;
    if (!lowerGateMet(teleport.vip_req, player.vipLevel)) return TeleportRefusal::VipLevel;
    if (!dayGateMet(teleport.req_start_days, age.openDay)) return TeleportRefusal::OpenDay;
    if (!lowerGateMet(teleport.bind_gold_req, player.boundGold)) return TeleportRefusal::BoundGold;
    if (!lowerGateMet(teleport.bind_money_req, player.boundMoney)) return TeleportRefusal::BoundMoney;
    return std::nullopt;
}

}  // namespace rules::places
