#pragma once

#include <compare>
#include <optional>
#include <span>
#include <vector>

#include "rules/boss_maps/BossMap.h"

namespace rules::boss_maps {

/// Where a map stands in the boss list. Place 0 is a place like any other, and a group may skip places.
struct ListPlace {
    Int group = 0;
    Int place = 0;

    auto operator<=>(const ListPlace&) const = default;
};

/// The hundreds of the list index and the rest. A map whose index is 0 is not listed.
std::optional<ListPlace> listPlace(const BossMap& map);

/// The listed maps in the order in which the player sees them, which is not that of their ids. Building it
/// reads the whole table, so a view keeps one; it does not refer to the table afterwards.
class BossList {
public:
    struct Entry {
        ListPlace place;
        Int mapId = 0;
        Int category = 0;
        std::optional<Int> teleportId;
    };

    explicit BossList(const Rows<BossMap>& maps);

    std::span<const Entry> all() const { return entries_; }

    /// A group may hold several categories, one after the other.
    std::span<const Entry> group(Int group) const;

    std::optional<Int> mapAt(ListPlace place) const;

    /// A category's maps may lie in several groups.
    std::vector<Int> mapsOfCategory(Int category) const;

    /// The maps among which a player chooses after taking this teleport.
    std::vector<Int> mapsOfTeleport(Int teleportId) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace rules::boss_maps
