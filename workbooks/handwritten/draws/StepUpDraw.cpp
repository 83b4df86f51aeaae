/*
 * Builds a draw whose prize pools lie in layers, for the third and the sixth merge. Each stage
 * function writes its pools from the lowest layer up; lowerLayer() completes the three below the
 * top, and layers() joins all four with the rates and works out where each one starts. write()
 * then sets both bodies beside their calendar.
 */
#include "rules/draws/StepUpDraw.h"

#include "handwritten/draws/DrawPrizes.h"

namespace workbooks::activities {
namespace {

StepUpLayers layers(const std::vector<Pool>& pools) {
    StepUpLayers layers{.draw_per_charge = 50, .up_rate = {4000, 2500, 2000}, .pools = pools};
    Int entriesBelow = 0;
    for (const Pool& pool : pools) {
        // The index is the number of entries in the layers beneath, counted after lowerLayer() has
        // added its diamonds. Pools of 3, 4, 5 and 6 entries, as in both stages, give 0, 3, 7 and
        // 12.
        layers.layer_index.push_back(entriesBelow);
        entriesBelow += std::ssize(pool);
    }
    return layers;
}

// Each layer below the top ends with bound diamonds. Only the entries at `announcedPositions` are announced.
Pool lowerLayer(Int layer, Pool pool, const Ids& announcedPositions = {}) {
    const Keyed<PoolEntry> boundDiamonds{{1, {636, kBoundDiamonds, 1888}},
                                         {2, {416, kBoundDiamonds, 2888}},
                                         {3, {25720, kBoundDiamonds, 3888}}};
    // Going last, the diamonds leave the positions of the caller's entries as they were. The table
    // ends at layer 3, so a top layer can't come through here.
    pool.push_back(boundDiamonds.at(layer));
    pool = announced(pool, false);
    // Positions count from one, hence the minus one. The loop must follow the call that clears the
    // marks for the whole pool, or its own would be lost.
    for (const Int position : announcedPositions) pool.at(position - 1).rumor = true;
    return pool;
}

// Weight, item, count.
// clang-format off
StepUpDraw thirdMerge() {
    return {.x_bbgs_cfg = layers({
        lowerLayer(1, {{ 1000, 60036803, 20}, {  800, 60700001, 10}}),
        lowerLayer(2, {{  500, 60100003, 10}, {  533, 60700001, 15}, {  250, 60060003, 20}}),
        lowerLayer(3, {{33333, 60100003, 15}, {20000, 60032103,  5}, {13333, 60060005, 15}, {20000, 60360010}},
                   {2, 3}),
        announced({{ 349,  2061010}, {3333, 60360008}, {2222, 60300104},
                   {1000, 60300105}, {1500, 60320008}, { 500, 60390725}})})};
}

StepUpDraw sixthMerge() {
    return {.help_desc_id = 818, .x_bbgs_cfg = layers({
        lowerLayer(1, {{ 1000, 60036806, 20}, { 1000, 60021091, 20}}),
        lowerLayer(2, {{  500, 60100003, 10}, {  533, 60021096, 30}, {  250, 60060003, 20}}),
        lowerLayer(3, {{33333, 60100003, 15}, {20000, 60032103,  5}, {13333, 60060005, 15}, { 7333, 60360008}},
                   {2, 4}),
        announced({{429, 103040080}, {2000, 60750013}, {2000, 84000040},
                   {667,  84000050}, {1000, 60208001}, { 440, 84000060}})})};
}
// clang-format on

StagedActivity<StepUpDraw> write() {
    return {{.calendar = {.x_stage_cfg = wholeWeeks({{301, 6}, {601, 8}}),
                          .x_round_cfg = Cycles{{3, everyFourWeeks(64, {301})},
                                                {6, toLastDay(everyFourWeeks(78, {601}))}},
                          .sortfunc = sortWeights({{{36}, 3}, {range(66, 69), 4}})},
             .bodies = {{301, thirdMerge()}, {601, sixthMerge()}}}};
}

const Export kExport{kStepUpDraw, write};

}  // namespace
}  // namespace workbooks::activities
