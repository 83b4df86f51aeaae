/*
 * Writes the maps of category 12 in two parts, which differ in how many maps share a level and a
 * teleport. Lists matched by position supply levels, list places and teleports, while openings are
 * looked up by map number. The upper part takes over at rebirth 60, one realm higher.
 */
#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {
namespace {

// Four plain levels, then every rebirth up to 60.
std::vector<PackedLevel> lowerLevels() {
    // The realm goes up by one at each rebirth listed: 0 up to rebirth 7, 1 at 8, 2 at 10 and 27
    // at 60.
    const Rises realm{.from = 0, .by = 1, .at = join({{8, 10, 11}, range(14, 60, 2)})};

    std::vector levels{plainLevel(50), plainLevel(60), plainLevel(80), plainLevel(100)};
    for (const Int rebirth : range(1, 60)) levels.push_back(atRealm(realm[rebirth], rebirth));
    return levels;
}

// Two maps to a level, each with a teleport of its own.
void addLowerMaps(BossSheet& sheet) {
    // clang-format off
    const Ids maps = join({
        {104, 164,  107, 165,  150, 166,  108, 167,  111, 112,  125, 168,  122, 153,
         116, 117,  126, 154,  131, 132,  128, 129,  169, 170,  172, 173},
        range(175, 198), range(260, 267), range(321, 340), range(466, 503), range(528, 539)});
    const Ids teleports = join({
        range(1016, 1026), {1037}, range(1027, 1036), range(1038, 1041), range(1045, 1096),
        range(1101, 1150)});
    // clang-format on
    const Ids listIndexes = join({range(101, 178), range(183, 232)});
    // Looked up by map number, so the mixed order of the first maps does not matter: those below
    // 321 are open from day 0.
    const Since openDay{{104, 0}, {321, 3}, {333, 7}, {470, 10}, {482, 15}, {502, 30}};
    const std::vector<PackedLevel> levels = lowerLevels();

    // 128 maps share 64 levels. Map 175 is step 26 and takes entry 13, which is rebirth 10 in
    // realm 2.
    for (const auto [step, map] : numbered(maps)) {
        sheet.add(map, onDay(openDay[map]),
                  {.type = 12,
                   .req_level = levels.at(step / 2),
                   .suoyin_id = listIndexes.at(step),
                   .active_teleport_id = teleports.at(step)});
    }
}

// Two maps to a teleport. The realm rises every eighth map and the rebirth every fourth.
void addUpperMaps(BossSheet& sheet) {
    // Nine rises lead from realm 28 to 37, and the nineteen below from rebirth 60 to 98, which is
    // what map 1280 asks for.
    const Rises realm{.from = 28, .by = 1, .at = range(1209, 1273, 8)};
    const Rises rebirth{.from = 60, .by = 2, .at = range(1203, 1275, 4)};
    const Ids teleports = join({range(2024, 2043), range(2080, 2099)});
    const Ids listIndexes = join({range(233, 298), range(3601, 3614)});
    // clang-format off
    const Since<Opening> opening{
        {1201, onDay(30)},
        {1203, afterMerge(1)}, {1219, afterMerge(1, 15)}, {1235, afterMerge(1, 30)},
        {1241, afterMerge(2)}, {1261, afterMerge(2, 15)}};
    // clang-format on

    for (const auto [step, map] : numbered(1201, 1280)) {
        sheet.add(map, opening[map],
                  {.type = 12,
                   .req_level = atRealm(realm[map], rebirth[map]),
                   .suoyin_id = listIndexes.at(step),
                   .active_teleport_id = teleports.at(step / 2)});
    }
}

}  // namespace

void addCategory12(BossSheet& sheet) {
    addLowerMaps(sheet);
    addUpperMaps(sheet);
}

}  // namespace workbooks::boss_maps
