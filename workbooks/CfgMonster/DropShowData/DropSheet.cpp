/*
 * Turns map and serial pairs into monster type ids and stores variant lists under them; a single
 * record is stored as a list of one.
 */
#include "CfgMonster/DropShowData/DropSheet.h"

namespace workbooks::drops {

void DropSheet::add(Int map, const Ids& serials, const DropShow& record) {
    addVariants(map, serials, {record});
}

void DropSheet::addVariants(Int map, const Ids& serials, const std::vector<DropShow>& variants) {
    for (const Int serial : serials) sheet_.add(monsterTypeId(map, serial), variants);
}

void DropSheet::repeatMap(Int map, Int twin) {
    Ids monsters;
    // The walk stops at the next map's lowest key. The ids are gathered first, because adding the
    // twin's monsters writes to the same sheet.
    const auto end = sheet_.groups().lowerBound(monsterTypeId(map + 1, 0));
    for (auto group = sheet_.groups().lowerBound(monsterTypeId(map, 0)); group != end; ++group) {
        monsters.push_back(group->first);
    }
    if (monsters.empty()) throw table::TableError(fmt::format("map {} has no monster to repeat", map));
    for (const Int monster : monsters) {
        addVariants(twin, {splitMonsterType(monster).serial}, sheet_.at(monster));
    }
}

void DropSheet::repeatMaps(const Ids& maps, Int firstTwin) {
    for (const auto [step, map] : numbered(maps)) repeatMap(map, firstTwin + step);
}

DropShow& DropSheet::edit(Int monster) {
    std::vector<DropShow>& group = sheet_.edit(monster);
    // Refuses a list of several variants, so that an exception never lands on just the first of
    // them.
    if (group.size() != 1) throw table::TableError(fmt::format("key {} holds a variant list", monster));
    return group.front();
}

}  // namespace workbooks::drops
