/*
 * Turns the boss map table into a sorted list and answers lookups on it. The constructor sorts
 * once; the lookups by group and by place are binary searches that rely on that order, while those
 * by category and by teleport scan the whole list and return map ids in list order.
 */
#include "rules/boss_maps/BossList.h"

#include <algorithm>

namespace rules::boss_maps {
namespace {

constexpr Int kPlacesPerGroup = 100;

template <class Field>
std::vector<Int> mapsWith(std::span<const BossList::Entry> entries, Field BossList::Entry::*field,
                          Int value) {
    std::vector<Int> maps;
    for (const BossList::Entry& entry : entries) {
        // An entry without a teleport holds an empty optional, which equals no number, not even 0.
        if (entry.*field == value) maps.push_back(entry.mapId);
    }
    return maps;
}

}  // namespace

std::optional<ListPlace> listPlace(const BossMap& map) {
    if (map.suoyin_id == 0) return std::nullopt;
    // Index 305 is group 3, place 5, and index 300 is group 3, place 0.
    return ListPlace{map.suoyin_id / kPlacesPerGroup, map.suoyin_id % kPlacesPerGroup};
}

BossList::BossList(const Rows<BossMap>& maps) {
    entries_.reserve(maps.size());
    for (const BossMap& map : maps) {
        if (const auto place = listPlace(map)) {
            entries_.push_back({*place, map.mapId, map.type, routeTo(map).teleportId});
        }
    }
    // Stable, so maps that share a place keep their table order, and mapAt finds the first of
    // them.
    std::ranges::stable_sort(entries_, {}, &Entry::place);
}

std::span<const BossList::Entry> BossList::group(Int group) const {
    const auto groupOf = [](const Entry& entry) { return entry.place.group; };
    // The span points into entries_, so it must not outlive the list. An unknown group gives an
    // empty span.
    return {std::ranges::lower_bound(entries_, group, {}, groupOf),
            std::ranges::upper_bound(entries_, group, {}, groupOf)};
}

std::optional<Int> BossList::mapAt(ListPlace place) const {
    const auto entry = std::ranges::lower_bound(entries_, place, {}, &Entry::place);
    if (entry == entries_.end() || entry->place != place) return std::nullopt;
    return entry->mapId;
}

std::vector<Int> BossList::mapsOfCategory(Int category) const {
    return mapsWith(entries_, &Entry::category, category);
}

std::vector<Int> BossList::mapsOfTeleport(Int teleportId) const {
    return mapsWith(entries_, &Entry::teleportId, teleportId);
}

}  // namespace rules::boss_maps
