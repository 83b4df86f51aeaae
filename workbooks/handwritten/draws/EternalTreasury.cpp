/*
 * Writes a treasury draw with a single stage for merge count 5. The stage joins a list of
 * showcased rewards with a pool of places, and the root adds the price, the calendar and the
 * replay cycle. The key 501 links calendar, cycle and body.
 */
#include "rules/draws/EternalTreasury.h"

#include "handwritten/draws/DrawPrizes.h"

namespace workbooks::activities {
namespace {

// Used for the text and the condition alike, so both name the same price.
constexpr Int kRmbPerOpening = 20;

TreasuryPlaces places() {
    // clang-format off
    const Rewards prizes{
        {kBoundDiamonds, 588}, {60100003,         3}, {60035101,  5},
        {60017106,         1}, {60036805,        10}, {60060005,  3},
        {60021091,        10}, {kBoundDiamonds, 688}, {60100003,  4},
        {60021091,        15}, {60036805,        15}, {60060005,  5},
        {60021091,        20}, {kBoundDiamonds, 888}, {60100003,  5},
        {60035101,        10}, {60036805,        20}, {60060005,  8}};
    // clang-format on
    TreasuryPlaces places{.jipin_reward_index = 4};
    // The pairs are split into two parallel lists: position n of prize_num is the count for
    // position n of prize_item. Both are filled in one step so that they stay aligned, and an item
    // listed in several sizes keeps a place for each.
    for (const Reward& prize : prizes) {
        places.prize_item.push_back(prize.itemtype);
        places.prize_num.push_back(prize.num);
    }
    return places;
}

EternalTreasuryRoot write() {
    const TreasuryStage stage{.lang_id = 832,
                              .reward = oneOfEach({84000060, 84000050, 2061010, 2041010, 60300105, 60300104,
                                                   60360008, 60202004, 60201007}),
                              .pool = places()};
    // Week 7 begins on day 43, and the cycle follows 28 days later on day 71.
    return {.stages = {.des = fmt::format("每充值{}元可开启一次永恒宝库，抽中极品格即可赢取稀世珍宝",
                                          kRmbPerOpening),
                       .condition_value = kRmbPerOpening,
                       .calendar = {.x_stage_cfg = wholeWeeks({{501, 7}}),
                                    .x_round_cfg = Cycles{{5, everyFourWeeks(71, {501})}}},
                       .bodies = {{501, stage}}}};
}

const Export kExport{kEternalTreasury, write};

}  // namespace
}  // namespace workbooks::activities
