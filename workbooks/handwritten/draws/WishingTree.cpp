/*
 * Builds a draw with three prize tiers for four stages across three merge counts. The merge
 * functions fill a TreePrizes with the items of their own, and stage() lays these out over the
 * tiers, adding materials that follow the merge count. Stages 401 and 402 share one function and
 * differ in rule text and grand prizes; write() ties all four to the calendar.
 */
#include "rules/draws/WishingTree.h"

#include "handwritten/draws/DrawPrizes.h"

namespace workbooks::activities {
namespace {

struct TreePrizes {
    // Chooses the two materials in the lower tiers and nothing else.
    Int mergeCount;
    Int ruleText;
    /// Four pieces that every tier shows.
    Ids pieces;
    /// Leads the two lower tiers; the top tier has a better one, which is never marked.
    Int charm;
    Int betterCharm;
    /// Of the second and of the top tier.
    Int fifthPiece;
    Int betterFifthPiece;
    /// Two of each, in the top tier alone.
    Ids grand;
    Ids rare;
};

WishingTree stage(const TreePrizes& prizes) {
    const Int newest = newestMaterial(prizes.mergeCount);
    const Int material = mergeMaterial(prizes.mergeCount);
    const Rewards first =
        followedBy(join({{prizes.charm}, prizes.pieces}),
                   {{newest, 15}, {material, 15}, {60060003, 4}, {kBoundDiamonds, 1000}, {60282001, 15}});
    const Rewards second = followedBy(join({{prizes.charm, prizes.fifthPiece}, prizes.pieces, {60360010}}),
                                      {{newest, 30}, {60060003, 8}, {material, 30}});
    // Each tier comes to ten prizes. Here that is two grand, the better charm, the better fifth
    // piece, two rare and four pieces, so one more item in grand or rare would make this tier
    // longer than the others.
    const Rewards top = oneOfEach(
        join({prizes.grand, {prizes.betterCharm, prizes.betterFifthPiece}, prizes.rare, prizes.pieces}));
    // Starts from the item lists, not from the tiers, so pieces that show up in three tiers are
    // listed once. The supplies and 60360010 are left out as well as the better charm.
    const Ids marked = join({{prizes.charm, prizes.fifthPiece, prizes.betterFifthPiece},
                             prizes.pieces,
                             prizes.grand,
                             prizes.rare});

    // max_draw_times has entries for 1 and 2, while the preview goes up to 3.
    return {.x_req_rmb_per_draw = 20,
            .max_draw_times = {{1, 50}, {2, 100}},
            .lang_id = prizes.ruleText,
            .preview_reward = {{1, first}, {2, second}, {3, top}},
            .JP_reward = allOf(marked)};
}

// The fourth merge's two stages differ in their grand prizes.
WishingTree fourthMerge(Int ruleText, const Ids& grand) {
    // In every merge the better charm's id is the charm's plus 2, here 60390701 and 60390703.
    return stage({.mergeCount = 4,
                  .ruleText = ruleText,
                  .pieces = {102010040, 102020040, 102030040, 102040040},
                  .charm = 60390701,
                  .betterCharm = 60390703,
                  .fifthPiece = 102050040,
                  .betterFifthPiece = 102050050,
                  .grand = grand,
                  .rare = {60300105, 60300104}});
}

WishingTree fifthMerge() {
    return stage({.mergeCount = 5,
                  .ruleText = 772,
                  .pieces = {102010050, 102020050, 102030050, 102040050},
                  .charm = 60390711,
                  .betterCharm = 60390713,
                  .fifthPiece = 102050050,
                  .betterFifthPiece = 103040060,
                  .grand = {103050080, 84000060},
                  .rare = {60300705, 60300704}});
}

WishingTree sixthMerge() {
    return stage({.mergeCount = 6,
                  .ruleText = 817,
                  .pieces = {104050010, 104060010, 104070010, 104080010},
                  .charm = 60390721,
                  .betterCharm = 60390723,
                  .fifthPiece = 60750013,
                  .betterFifthPiece = 60750014,
                  .grand = {103040080, 60750015},
                  .rare = {60300605, 60300604}});
}

StagedActivity<WishingTree> write() {
    // 402 and 601 take part in the rounds; 401 and 501 are in the week table alone.
    return {
        {.calendar = {.x_stage_cfg = wholeWeeks({{401, 2}, {402, 6}, {501, 3}, {601, 7}}),
                      .x_round_cfg = Cycles{{4, everyFourWeeks(64, {402})}, {6, everyFourWeeks(71, {601})}},
                      .sortfunc = sortWeights({{{53}, 4}, {range(66, 69), 4}})},
         .bodies = {{401, fourthMerge(686, {103040080, 103020080})},
                    {402, fourthMerge(704, {103030080, 103010080})},
                    {501, fifthMerge()},
                    {601, sixthMerge()}}}};
}

const Export kExport{kWishingTree, write};

}  // namespace
}  // namespace workbooks::activities
