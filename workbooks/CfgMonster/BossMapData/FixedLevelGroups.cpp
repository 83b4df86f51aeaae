/*
 * Turns nested tables into map rows: a group holds what its maps share, its runs hold a category,
 * a cell and a cost code, and each progress value in a run becomes one map. Map ids and list ids
 * are counted on from the group's first ones. The groups other than the one at map 2010 then get
 * twins, from ranges that have to match the ids counted.
 */
#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {
namespace {

/// Consecutive maps of one category at one cell.
struct Run {
    Int category;
    MapCell cell;
    /// What each of the maps asks for.
    Ids progress;
    /// The amount is always 0.
    Int costCode = 3;
};

struct FixedLevelGroup {
    Opening opening;
    // Becomes both req_level and min_condition of the group's maps.
    Int rebirth;
    Int firstMap;
    Int listIndex;
    std::vector<Run> runs;
};

// Neither counter restarts with a new run, so the order of the runs and of their values decides
// which map is which. In the group from 1700, category 43 gets maps 1700 to 1702, category 44 gets
// 1703 and the five values of category 45 make 1704 to 1708.
void addGroup(BossSheet& sheet, const FixedLevelGroup& group) {
    const PackedLevel level = atRebirth(group.rebirth);
    Int map = group.firstMap;
    Int listIndex = group.listIndex;
    for (const Run& run : group.runs) {
        for (const Int progress : run.progress) {
            sheet.add(map++, group.opening,
                      {.pos_x = run.cell.x,
                       .pos_y = run.cell.y,
                       .type = run.category,
                       .req_level = level,
                       .req_data = progress,
                       .min_condition = level,
                       .spend_type = run.costCode,
                       .suoyin_id = listIndex++});
        }
    }
}

// Given as the last value of a run, in place of the default cost code 3.
constexpr Int kFree = 0;

}  // namespace

// The merges from the third on each bring a few maps that all ask for one level.
void addFixedLevelGroups(BossSheet& sheet) {
    // clang-format off
    addGroup(sheet, {.opening = afterMerge(3), .rebirth = 48, .firstMap = 1500, .listIndex = 4000, .runs = {
        {34, {173, 182}, {1}},
        {34, { 99,  95}, {41}},
        {34, {  8,  19}, {91}},
        {35, { 25,  47}, {41}}}});
    sheet.addTwins(range(1500, 1503), range(2750, 2753), 3700);

    addGroup(sheet, {.opening = afterMerge(3, 5), .rebirth = 40, .firstMap = 2010, .listIndex = 3600,
                     .runs = {{36, {52, 61}, {0}, kFree}}});

    addGroup(sheet, {.opening = afterMerge(4), .rebirth = 60, .firstMap = 1700, .listIndex = 4701, .runs = {
        {43, {180, 144}, {1}},
        {43, { 99,  95}, {41}},
        {43, { 77, 110}, {91}},
        {44, { 27,  65}, {41}},
        {45, { 75,  80}, range(111, 151, 10)}}});
    sheet.addTwins(range(1700, 1708), range(2900, 2908), 4801);

    addGroup(sheet, {.opening = afterMerge(5), .rebirth = 60, .firstMap = 1710, .listIndex = 5201, .runs = {
        {49, {122, 223}, {1}},
        {49, {105, 210}, {5}},
        {49, {131, 108}, {10}},
        {49, { 49,  59}, {5}, kFree},
        {50, { 15,  55}, range(12, 16)}}});
    // The twins of the next group start at 2919, so these cannot run past 2918 without moving
    // those.
    sheet.addTwins(range(1710, 1718), range(2910, 2918), 5301);

    addGroup(sheet, {.opening = afterMerge(6), .rebirth = 60, .firstMap = 1790, .listIndex = 5701, .runs = {
        {55, { 41,  81}, {1}},
        {55, { 91, 176}, {5}},
        {55, { 22, 179}, {10}},
        {56, { 17,  64}, {5}, kFree},
        {57, { 11,  59}, range(12, 16)}}});
    sheet.addTwins(range(1790, 1798), range(2919, 2927), 5801);

    addGroup(sheet, {.opening = afterMerge(6), .rebirth = 60, .firstMap = 730, .listIndex = 5901, .runs = {
        {58, {  7,  86}, {5}, kFree},
        {58, { 21, 181}, {4, 8, 12, 15}, kFree}}});
    sheet.addTwins(range(730, 734), range(2020, 2024), 6001);
    // clang-format on
}

}  // namespace workbooks::boss_maps
