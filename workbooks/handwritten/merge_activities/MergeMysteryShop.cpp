/*
 * Builds a shop's stock in three groups, precious, ordinary and cheap goods, for each stage of the
 * calendar. The stage key steers it: its merge count chooses the materials, and its stage number
 * moves turnOf() along the scarcest and the cheap goods. The calendar is made first, because
 * write() hands it to bodiesOf() together with stage().
 */
#include "handwritten/activities/MysteryPools.h"
#include "handwritten/merge_activities/MergeActivity.h"
#include "rules/merge_activities/StandardActivities.h"

namespace workbooks::activities {
namespace {

// The scarcest precious goods and the cheap goods take turns; the ordinary ones follow the merge count.
MysteryShop stage(Int key) {
    const Int merges = mergeCountOf(key);
    // One is taken for each stage, in order: 401 gets 60120001 and 404 gets 60120031. No merge
    // count has more than four stages, so none comes twice within one.
    const Ids scarcest{60120001, 60120002, 60120003, 60120031};
    // Three of the five are taken: the first stage has places 1 to 3, the third 3 to 5, and the
    // fourth goes round to 4, 5 and 1.
    const Ids cheap{60021031, 60161001, 60282001, 60293001, mergeMaterial(merges - 1)};
    // The figure beside the goods halves with scarcity, from 10000 through 5000 to 2500 in the
    // first group.
    return mysteryShop({inThreeSizes(200, {{{60032002, 60032003, 60036004, 60036003}, 10000},
                                           {{60055001, 60055002, 60055003}, 5000},
                                           {turnOf(key, scarcest, 1), 2500}}),
                        inThreeSizes(100, {{{60035101, 60052002, 60098001}, 10000},
                                           {{newestMaterial(merges), mergeMaterial(merges)}, 5000}}),
                        inThreeSizes(50, {{turnOf(key, cheap, 3), 10000}})});
}

StagedActivity<MysteryShop> write() {
    const Calendar calendar{// clang-format off
        .x_stage_cfg = wholeWeeks({{301, 6}, {302, 8},
                                   {401, 2}, {402, 5}, {403, 7}, {404, 9},
                                   {501, 2}, {502, 5}, {503, 9},
                                   {601, 2}, {602, 4}, {603, 9}}),
                            // clang-format on
                            .x_round_cfg = Cycles{{3, everyFourWeeks(64, {301, 302})},
                                                  {4, everyFourWeeks(71, {403, 404})},
                                                  {5, everyFourWeeks(85, {503})},
                                                  {6, everyFourWeeks(85, {603})}},
                            .sortfunc = sortWeights({{{45}, 4},
                                                     {join({{42, 55, 62}, range(66, 69)}), 5},
                                                     {{64}, 6},
                                                     {{36, 46}, 7},
                                                     {range(47, 49), 8},
                                                     {range(56, 59), 11}})};
    return {{calendar, bodiesOf(calendar, stage)}};
}

const Export kExport{kMergeMysteryShop, write};

}  // namespace
}  // namespace workbooks::activities
