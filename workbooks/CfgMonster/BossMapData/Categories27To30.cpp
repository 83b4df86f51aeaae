/*
 * Writes two long series and two single maps, then a twin for each of them. Both series look up
 * their opening by the level a map asks for, in a shared table whose first entry alone differs.
 * Twins copy finished rows, so each addTwins call follows the maps it repeats.
 */
#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {
namespace {

/// Categories 27 and 29 open with the second merge up to level 19, and from there on side by side.
Since<Opening> openingByLevel(Opening first) {
    // An entry holds until the next key: levels 20 and 21 open on the first day after the fourth
    // merge, levels 22 and 23 on the seventh.
    return {{1, first},
            {20, afterMerge(4)},
            {22, afterMerge(4, 7)},
            {24, afterMerge(4, 15)},
            {26, afterMerge(4, 30)}};
}

struct Level {
    Int level;
    /// A cell for each of the level's three maps, or one that they share.
    std::vector<MapCell> cells;
};

void addCategory27(BossSheet& sheet) {
    // clang-format off
    const std::vector<Level> levels{
        { 2, {{ 60,  16}, { 37,  49}, { 53,  58}}},
        { 3, {{101,  24}, { 50,  84}, { 20,  33}}},
        { 4, {{ 20, 122}, { 72,  74}, { 81,  98}}},
        { 6, {{ 24,  92}, { 86,  98}, { 20, 106}}},
        { 7, {{ 35, 138}, { 57,  72}, { 42,  87}}},
        { 8, {{ 20,  17}, { 52,  97}, { 22, 113}}},
        { 9, {{ 44, 166}, { 17,  85}, { 83,  57}}},
        {10, {{ 31,  37}, { 52, 152}, { 74, 148}}},
        {11, {{ 87, 162}, { 15,  18}, { 17,  97}}},
        {12, {{ 78, 108}, { 87,  91}, {  9, 159}}},
        {13, {{ 39, 133}, { 69, 107}, { 29, 170}}},
        {14, {{ 80,  15}, { 20,  36}, { 85,  14}}},
        {15, {{ 75,  95}, { 19,  29}, { 10,  18}}},
        {16, {{ 81,   8}, { 31,  24}, { 17,  43}}},
        {17, {{ 93,  24}, { 61,  23}, {109,  47}}},
        {18, {{ 85, 124}, {101, 119}, { 64,  28}}},
        {19, {{ 51, 130}, { 20,  25}, { 46, 115}}},
        {20, {{ 63,  67}}},
        {21, {{ 48,  12}}},
        {22, {{ 35,  84}}},
        {23, {{ 65,  69}}},
        {24, {{ 92,  28}}},
        {25, {{ 20,  54}}},
        {26, {{ 34,  75}}},
        {27, {{173, 182}}},
    };
    // clang-format on
    const Since<Opening> opening = openingByLevel(afterMerge(2));
    // 75 maps for the 25 levels above, three to a level. Adding a level takes three more maps here
    // and three more twins below.
    const Ids maps = join({range(1350, 1399), range(1600, 1624)});

    for (const auto [step, map] : numbered(maps)) {
        // Map 1600 is step 50, so it takes entry 16, level 19, and the third cell, 46 and 115.
        const auto& [level, cells] = levels.at(step / 3);
        // The remainder picks one of three cells, or the single cell when there is just one. Lists
        // of other lengths would not line up with the groups of three.
        const MapCell cell = cells[step % cells.size()];
        sheet.add(map, opening[level],
                  {.pos_x = cell.x,
                   .pos_y = cell.y,
                   .type = 27,
                   .req_level = plainLevel(level),
                   .spend_type = 6,
                   .spend_num = 100,
                   .suoyin_id = 3201 + step});
    }
    sheet.addTwins(maps, join({range(2650, 2699), range(2800, 2824)}), 3301);
}

void addCategory29(BossSheet& sheet) {
    // One level for each of the 27 maps. Levels 3 and 5 are left out, so map 1452 asks for level 6
    // and map 1466, at level 20, is the first to wait for the fourth merge.
    const Ids levels = join({{2, 4}, range(6, 30)});
    const Since<Opening> opening = openingByLevel(afterMerge(2, 8));

    for (const auto [step, map] : numbered(1450, 1476)) {
        const Int level = levels.at(step);
        sheet.add(
            map, opening[level],
            {.pos_x = 95, .pos_y = 19, .type = 29, .req_level = plainLevel(level), .suoyin_id = 3401 + step});
    }
    sheet.addTwins(range(1450, 1476), range(2700, 2726), 3501);
}

}  // namespace

// Categories 28 and 30 are a single map each, which opens with the series before it.
void addCategories27To30(BossSheet& sheet) {
    addCategory27(sheet);
    sheet.add(701, afterMerge(2),
              {.pos_x = 45, .pos_y = 51, .type = 28, .req_level = plainLevel(1), .suoyin_id = 3101});

    addCategory29(sheet);
    sheet.add(702, afterMerge(2, 8), {.type = 30, .req_level = plainLevel(5), .suoyin_id = 3111});

    // The offset is taken from map 701, 3102 less 3101, so the twin of 702 moves by one as well,
    // from 3111 to 3112.
    sheet.addTwins({701, 702}, {2008, 2009}, 3102);
}

}  // namespace workbooks::boss_maps
