/*
 * Describes a draw activity that runs as one stage, 501. slots() supplies the board shown in
 * advance, stage() joins it with the chest prizes, the rates and the rule text, and write() pairs
 * that body with its calendar under the same stage key.
 */
#include "rules/draws/LuckyPool.h"

#include "handwritten/draws/DrawPrizes.h"

namespace workbooks::activities {
namespace {

constexpr Int kRmbPerDraw = 30;
constexpr Int kLuckPerChest = 50;

// The board's two halves hold the same supplies in different counts.
// clang-format off
Rewards slots() {
    // Each half has seven entries, and the bound diamonds alone get fewer in the second half, 1088
    // against 1388.
    return {{102010040}, {60100003,  8}, {kBoundDiamonds, 1388}, {60021091, 30},
            {102020040}, {60036805, 30}, {60060003,  8},
            {102030040}, {60100003, 10}, {kBoundDiamonds, 1088}, {60021091, 40},
            {102040040}, {60036805, 40}, {60060003, 10}};
}
// clang-format on

LuckyPool stage() {
    const Rewards chest = oneOfEach({60306003, 60300715, 60300714, 60300713, 60360008, 60306002});
    return {.x_req_rmb_per_draw = kRmbPerDraw,
            .des = fmt::format("每充值{}元获得一次抽奖机会，幸运值每满{}点可开启一次幸运宝箱", kRmbPerDraw,
                               kLuckPerChest),
            .lucky_value = kLuckPerChest,
            .lang_id = 777,
            .Box_reward = chest,
            .preview_reward = slots(),
            .JP_reward = allOf(chest)};
}

StagedActivity<LuckyPool> write() {
    return {{.calendar = onceInWeek(4, {501}), .bodies = {{501, stage()}}}};
}

const Export kExport{kLuckyPool, write};

}  // namespace
}  // namespace workbooks::activities
