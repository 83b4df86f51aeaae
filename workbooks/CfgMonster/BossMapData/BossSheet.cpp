/*
 * Writes boss map rows and derives further ones from rows already written. Both derivations look
 * up their source rows first, so a series has to be added before its df maps, and those before its
 * twins.
 */
#include "CfgMonster/BossMapData/BossSheet.h"

namespace workbooks::boss_maps {

void BossSheet::add(Int map, Opening opening, BossMap row) {
    row.req_start_days = opening.openDay;
    row.req_merge_times = opening.merge.mergeCount;
    row.req_merge_days = opening.merge.day;
    sheet_.add(map, std::move(row));
}

void BossSheet::addDfMaps(Int summit, const Ids& maps, Int ninthDfLevel) {
    const Ids dfLevels{650, 800, 950, 1100, 1300, 1500, 1700, 1900, ninthDfLevel, 2000};
    const Since mergeCount{{0, 4}, {4, 5}, {8, kNeverMergeCount}};

    // A copy that carries over from map to map, so the list place counts on from the summit's.
    BossMap row = sheet_.at(summit);
    for (const auto [step, map] : numbered(maps)) {
        row.req_min_df_lv = dfLevels.at(step);
        ++row.suoyin_id;
        add(map, {row.req_start_days, {mergeCount[step], 1}}, row);
    }
}

void BossSheet::addTwins(const Ids& maps, const Ids& twins, Int listIndex) {
    if (maps.size() != twins.size()) {
        throw table::TableError(fmt::format("{} maps cannot have {} twins", maps.size(), twins.size()));
    }
    // One offset serves all twins: with a first map at 501 and a listIndex of 1101, each moves by
    // 600.
    const Int listOffset = listIndex - sheet_.at(maps.at(0)).suoyin_id;
    for (const auto [step, map] : numbered(maps)) {
        sheet_.add(twins[step], sheet_.at(map)).suoyin_id += listOffset;
    }
}

}  // namespace workbooks::boss_maps
