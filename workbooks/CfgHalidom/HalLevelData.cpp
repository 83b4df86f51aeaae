/*
 * Exports a ladder of levels for each of ten halidoms. Both ways of building one start from
 * freeLevel, which sets the realm requirement and the attribute set. The first halidom changes its
 * realm from level to level, while the others keep one realm throughout and add a price to each
 * level.
 */
#include "common/ByLevel.h"
#include "common/Workbook.h"
#include "rules/attributes/AttributeTables.h"
#include "rules/growth/Halidom.h"

namespace workbooks {
namespace {

using namespace rules::growth;

constexpr Int kMaterial = 60100001;

HalidomLevel freeLevel(Int halidom, Int level, Int realm) {
    return {.level = level,
            .req_level = packLevel({.realm = realm}),
            .attr_id = attributes::attributeSetId(181, halidom, level)};
}

// The first halidom follows the player's realm and costs nothing.
void addFirst(GroupSheet<HalidomLevel>& sheet) {
    // The climb also sets the length of the ladder, so a longer run adds levels to the export.
    const auto realm = ByLevel::climbing(4, {{2, 3}, {1, 12}, {2, 11}, {1, 16}});
    std::vector<HalidomLevel> ladder;
    for (const Int level : realm.levels()) ladder.push_back(freeLevel(1, level, realm[level]));
    sheet.add(1, ladder);
}

// The others open two realms apart, for free, and are then raised with the material.
void addRaised(GroupSheet<HalidomLevel>& sheet) {
    // clang-format off
    const Keyed<ByLevel> costs{
        { 2, {0, 1, 1, 2, 2, 2,  2,  3,  3,  3,    5,  5,  5,  6,  6,  6,  7,  7,  8,  8,    9}},
        { 3, {0, 2, 2, 2, 2, 3,  3,  4,  4,  4,    6,  7,  7,  8,  8,  9,  9, 10, 10, 11,   11}},
        { 4, {0, 2, 2, 3, 3, 4,  4,  4,  5,  5,    8,  8,  9,  9, 10, 11, 11, 12, 13, 13,   14}},
        { 5, {0, 3, 3, 4, 4, 5,  6,  6,  7,  8,   11, 11, 12, 13, 14, 15, 16, 17, 18, 18,   20}},
        { 6, {0, 4, 5, 5, 6, 7,  8,  9, 10, 11,   15, 16, 18, 19, 20, 21, 23, 24, 25, 26,   29}},
        { 7, {0, 5, 5, 6, 7, 8, 10, 11, 12, 13,   18, 20, 21, 23, 24, 26, 27, 29, 30, 32,   34}},
        { 8, {0, 2, 3, 3, 4, 4,  5,  5,  6,  6,    9,  9, 10, 11, 12, 12, 13, 14, 14, 15,   16}},
        { 9, {0, 3, 3, 4, 4, 5,  6,  6,  7,  8,   11, 12, 13, 14, 14, 15, 16, 17, 18, 19,   20}},
        {10, {0, 3, 4, 5, 6, 7,  7,  8,  9, 10,   14, 15, 16, 18, 19, 20, 21, 22, 23, 25,   27}},
    };
    // clang-format on
    for (const auto& [halidom, cost] : costs) {
        std::vector<HalidomLevel> ladder;
        for (const Int level : cost.levels()) {
            // The realm depends on the halidom alone: 5 for halidom 2, 7 for halidom 3 and 21 for
            // halidom 10.
            ladder.push_back(freeLevel(halidom, level, 2 * halidom + 1));
            // A level with cost 0 names no material, yet the next line still gives it a count of
            // 0. The first level of each row is such a case.
            if (cost[level] > 0) ladder.back().req_itemtypes = {kMaterial};
            ladder.back().req_itemnums = {cost[level]};
        }
        sheet.add(halidom, ladder);
    }
}

void write(GroupSheet<HalidomLevel>& sheet) {
    addFirst(sheet);
    addRaised(sheet);
}

const Export kExport{HalLevelData, write};

}  // namespace
}  // namespace workbooks
