/*
 * Looks up a treasure by its item, derives its group and pairs its attribute kinds with their
 * caps.
 */
#include "rules/growth/Treasures.h"

#include <algorithm>

namespace rules::growth {

std::optional<Treasure> treasureOfItem(const Rows<Treasure>& treasures, Int item) {
    for (Treasure treasure : treasures) {
        // The table is keyed by type, not by item, hence the scan; the first match wins.
        if (treasure.req_item_type == item) return treasure;
    }
    return std::nullopt;
}

Int groupOf(const Treasure& treasure) {
    // Integer division drops the place: type 203 is in group 2.
    return treasure.type / kPlacesPerTreasureGroup;
}

std::vector<AttributeCap> attributeCaps(const Treasure& treasure) {
    std::vector<AttributeCap> caps;
    if (treasure.attr_type.isNone()) return caps;
    for (std::size_t i = 0; i < std::min(treasure.attr_type.size(), treasure.max_attr_value.size()); ++i) {
        caps.push_back({treasure.attr_type[i], treasure.max_attr_value[i]});
    }
    return caps;
}

}  // namespace rules::growth
