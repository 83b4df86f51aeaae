#pragma once

#include "rules/draws/PaidDraw.h"

namespace rules::draws {

/// A stage of a paid draw that has no rules of its own: a price and a display of prizes.
struct DisplayDraw {
    /// The id of the rule text.
    Int lang_id = 0;
    Int x_req_rmb_per_draw = 0;
    Rewards reward;
    TopPrizes JP_reward;

    TABLE_RECORD(DisplayDraw, lang_id, x_req_rmb_per_draw, reward, JP_reward);
};

inline constexpr StagedTable<DisplayDraw> kSevenStarBlessing{"ActivityConf_900000315"};
inline constexpr StagedTable<DisplayDraw> kCardFlip{"ActivityConf_900000324"};

inline DrawPrice priceOf(const DisplayDraw& draw) {
    return {draw.x_req_rmb_per_draw};
}

}  // namespace rules::draws
