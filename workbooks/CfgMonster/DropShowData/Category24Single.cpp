/*
 * Gives the boss of map 700 one list for each server gate, then copies the map to 2005, 2006 and
 * 2007. The copies come last so that they carry all the variants.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

// The category's one-boss map, whose drops grow with the server.
void addCategory24Single(DropSheet& sheet) {
    struct Stage {
        ServerDay gate;
        Int ringTier;
        // This is the weapon's grade; the helmet is 10 lower, so the first row shows 410 and 400.
        Int gear;
        Int suitTier;
    };
    // clang-format off
    const std::vector<Stage> stages{
        {{0,  1},  7, 410,  6},
        {{0, 15},  7, 450,  7},
        {{0, 22},  8, 570,  8},
        {{0, 29},  8, 610,  9},
        {{0, 35},  8, 630, 10},
        {{1,  1},  9, 670, 11},
        {{1, 15}, 10, 710, 12},
        {{2,  1}, 10, 750, 14},
        {{2, 15}, 10, 790, 15},
        {{3,  1}, 10, 810, 16},
        {{3, 15}, 10, 830, 16},
        {{4,  1}, 10, 850, 17},
        {{5,  1}, 12, 930, 20},
        {{6,  1}, 12, 950, 20},
    };
    // clang-format on
    sheet.addVariants(700, {200}, stages, [](const Stage& stage) -> DropShow {
        // Both suit pieces take the row's one suit tier, so they rise together.
        return {.drop_show_item = {ring(stage.ringTier), weapon(stage.gear), helmet(stage.gear - 10),
                                   suitPiece(23, 1, stage.suitTier), suitPiece(23, 2, stage.suitTier),
                                   3072002}};
    });

    for (const Int twin : range(2005, 2007)) sheet.repeatMap(700, twin);
}

}  // namespace workbooks::drops
