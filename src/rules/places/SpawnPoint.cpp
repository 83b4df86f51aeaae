/*
 * Gathers the spawn points of one monster type and picks the drop display of a point.
 */
#include "rules/places/SpawnPoint.h"

namespace rules::places {

std::vector<SpawnPoint> pointsOfMonster(const Groups<SpawnPoint>& points, Int monsterType) {
    std::vector<SpawnPoint> found;
    // The map id comes from the monster type itself, so a point filed under another map is not
    // found.
    for (SpawnPoint point : points.find(splitMonsterType(monsterType).mapId)) {
        if (point.monsterId == monsterType) found.push_back(std::move(point));
    }
    return found;
}

std::optional<drops::DropShow> dropDisplayOf(const SpawnPoint& point, const Groups<drops::DropShow>& displays,
                                             ServerAge age) {
    return drops::applicableRecord(displays.find(point.monsterId), age);
}

}  // namespace rules::places
