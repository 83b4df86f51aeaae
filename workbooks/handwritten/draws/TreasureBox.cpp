/*
 * Builds the single stage, 601, of a paid box-opening activity. Its prizes are split in two lists:
 * the preview gets the first with a voucher and bound diamonds added, while JP_reward gets both.
 */
#include "rules/draws/TreasureBox.h"

#include "handwritten/draws/DrawPrizes.h"

namespace workbooks::activities {
namespace {

constexpr Int kRmbPerOpening = 20;
constexpr Int kOpeningsPerTopPrize = 10;

TreasureBox stage() {
    const Ids shown{103050080, 60750015, 60300605, 60306043, 60390724, 60360008};
    const Ids notShown{103040080, 60750014, 60750013, 60300604, 60306042, 60390721};

    const Rewards preview = followedBy(shown, {{mergeVoucher(6), 3}, {kBoundDiamonds, 888}});
    // The price and the guarantee are written into the text from the constants that fill
    // condition_value and x_must_times, so both stay equal.
    return {.des = fmt::format("每充值{}元可免费开启一次宝盒，每开启{}次必得极品奖励", kRmbPerOpening,
                               kOpeningsPerTopPrize),
            .x_must_times = kOpeningsPerTopPrize,
            .lang_id = 803,
            .condition_value = kRmbPerOpening,
            .prize_cfg = preview,
            .JP_reward = allOf(join({shown, notShown}))};
}

StagedActivity<TreasureBox> write() {
    return {{.calendar = onceInWeek(3, {601}), .bodies = {{601, stage()}}}};
}

const Export kExport{kTreasureBox, write};

}  // namespace
}  // namespace workbooks::activities
