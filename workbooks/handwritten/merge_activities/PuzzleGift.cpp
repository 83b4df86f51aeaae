/*
 * Builds an exchange of puzzle vouchers for three prize sets, for stages 401, 501 and 601. The
 * merge count settles the voucher, the material and the headline of the second set; write() passes
 * the headlines of the other two. What the sets hold besides is written out in stage().
 */
#include "rules/merge_activities/PuzzleGift.h"

#include "handwritten/merge_activities/MergeActivity.h"

namespace workbooks::activities {
namespace {

// The headlines are those of the first and the third prize.
PuzzleGift stage(Int mergeCount, Int title, Int grandPrize) {
    // All three sets ask for this same voucher, in counts of 1, 3 and 5.
    const Int voucher = mergeVoucher(mergeCount);
    const Int material = mergeMaterial(mergeCount);
    const Rewards small{
        {60360007}, {kBoundDiamonds, 1000}, {60012005, 3}, {newestMaterial(mergeCount), 25}, {material, 25}};
    // The sixth merge renews most of the two larger prizes.
    // clang-format off
    const Since<Rewards> middle{
        {4, {{60360010}, {60017004, 4}, {102010020, 2}, {102020020, 2}, {60060003, 25}, {material, 50}}},
        {6, {{60360010}, {60306031},    {102010030},    {102020030},    {60060003, 25}, {material, 50}}}};
    // The row with the latest start not above the merge count applies, so the fifth merge, which
    // has no row of its own, gets that of the fourth.
    const Since<Rewards> large{
        {4, {{60300104}, {60360008}, {102010040}, {102020040}, {60017005, 6}, {60032103, 8}}},
        {6, {{60306032}, {60360008}, {102050040}, {102020040}, {60750013},    {60032103, 8}}}};
    // clang-format on

    return {.des = "活动期间参与寻宝可获得拼图券，集齐拼图券即可兑换豪礼",
            .award_show = {{1, {{voucher, 1}, {title}, small}},
                           {2, {{voucher, 3}, {60202002 + 10 * mergeCount}, middle[mergeCount]}},
                           {3, {{voucher, 5}, {grandPrize}, large[mergeCount]}}},
            .req = {"今日已消耗屠魔令%s点"},
            .jump_id = 10608};
}

StagedActivity<PuzzleGift> write() {
    return {{.calendar = onceInWeek(3, {401, 501, 601}),
             .bodies = {{401, stage(4, 60203047, 60208003)},
                        {501, stage(5, 60203062, 60220004)},
                        {601, stage(6, 60203084, 60320043)}}}};
}

const Export kExport{kPuzzleGift, write};

}  // namespace
}  // namespace workbooks::activities
