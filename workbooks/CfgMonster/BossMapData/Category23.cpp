/*
 * Lays out the maps of type 23 in three passes: eleven rows from a table, twins for nine of them,
 * then five extra maps at places of their own. The extra maps read the table again by position, so
 * its first five rows serve two loops.
 */
#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {
namespace {

struct Lair {
    Int map;
    MapCell cell;
    Int teleport;
    PackedLevel level;
    Opening opening;
};

// clang-format off
constexpr Lair kLairs[] = {
    {712, {68,  69}, 2008, atRealm( 2, 11), {.openDay =  1}},
    {713, {24,  91}, 2009, atRealm( 7, 21), {.openDay =  1}},
    {714, {32,  72}, 2010, atRealm(12, 31), {.openDay =  1}},
    {715, {71,  81}, 2011, atRealm(17, 41), {.openDay =  7}},
    {716, {15,  72}, 2012, atRealm(22, 51), {.openDay = 15}},
    {717, {26,  77}, 2217, atRealm(28, 62), {.openDay = 31}},
    {719, {98, 100}, 2218, atRealm(30, 72), {.openDay = 31}},
    {720, {70, 160}, 2223, atRealm(33, 80), {.openDay = 31, .merge = {2,  1}}},
    {721, {15,  85}, 2224, atRealm(35, 90), {.openDay = 31, .merge = {2,  8}}},
    {722, {12,  32}, 2229, atRealm(38, 95), {.openDay = 31, .merge = {3,  1}}},
    {723, {56,  60}, 2232, atRealm(41, 99), {.openDay = 31, .merge = {4, 22}}},
};
// clang-format on

}  // namespace

void addCategory23(BossSheet& sheet) {
    // List ids follow the row order, not the map id: map 712 gets 2101 and map 723 gets 2111. A
    // row put in between shifts the ids of those below it, and one put among the first five also
    // changes the gates of maps 394 to 398.
    Int listIndex = 2101;
    for (const Lair& lair : kLairs) {
        sheet.add(lair.map, lair.opening,
                  {.pos_x = lair.cell.x,
                   .pos_y = lair.cell.y,
                   .type = 23,
                   .req_level = lair.level,
                   .suoyin_id = listIndex++,
                   .is_reward_map = 0,
                   .active_teleport_id = lair.teleport});
    }
    // The first two have no twin.
    sheet.addTwins(join({range(714, 717), range(719, 723)}), join({range(2064, 2067), range(2069, 2073)}),
                   2113);

    // Five maps that are not listed and have no teleport share the gates of the first five.
    const MapCell cells[] = {{31, 34}, {69, 75}, {51, 62}, {29, 36}, {55, 58}};
    for (const auto [step, map] : numbered(394, 398)) {
        // Map 397 is step 3, so it takes its level and day 7 from the row of map 715, but its cell
        // {29, 36} from the list above.
        sheet.add(map, kLairs[step].opening,
                  {.pos_x = cells[step].x,
                   .pos_y = cells[step].y,
                   .type = 23,
                   .req_level = kLairs[step].level,
                   .is_reward_map = 0,
                   .active_teleport_id = std::nullopt});
    }
}

}  // namespace workbooks::boss_maps
