/*
 * Chooses the drop record that fits the server's age, pairs its items with stars, and collects a
 * map's monsters from the ordered keys.
 */
#include "rules/drops/DropShow.h"

#include <limits>

namespace rules::drops {

std::optional<DropShow> applicableRecord(DropGroup group, ServerAge age) {
    std::optional<DropShow> best;
    for (DropShow record : group) {
        if (neverMet(record.gate()) || record.gate() > age.today()) continue;
        // The whole group is searched, so its records need not be sorted by gate. The strict
        // comparison keeps the earlier of two equal gates.
        if (!best || record.gate() > best->gate()) best = std::move(record);
    }
    return best;
}

std::vector<ShownDrop> shownDrops(const DropShow& record) {
    std::vector<ShownDrop> shown;
    for (std::size_t i = 0; i < record.drop_show_item.size(); ++i) {
        // Items beyond the end of the star list get 0 stars.
        shown.push_back(
            {record.drop_show_item[i], i < record.drop_show_star.size() ? record.drop_show_star[i] : 0});
    }
    return shown;
}

std::vector<Int> monstersOfMap(const Groups<DropShow>& drops, Int mapId) {
    std::vector<Int> monsters;
    // Keeps `mapId * kSerialsPerMap` within the range of `Int`.
    if (mapId < 0 || mapId > std::numeric_limits<Int>::max() / kSerialsPerMap) return monsters;
    for (auto group = drops.lowerBound(monsterTypeId(mapId, 0)); group != drops.end(); ++group) {
        const Int monster = (*group).key();
        // The scan starts at the map's serial 0 and relies on one map's ids being adjacent, so the
        // first foreign id ends it.
        if (splitMonsterType(monster).mapId != mapId) break;
        monsters.push_back(monster);
    }
    return monsters;
}

}  // namespace rules::drops
