#pragma once

#include "rules/activities/Calendar.h"
#include "rules/activities/Records.h"

namespace rules::draws {

/// A stage of a paid draw that has no rules of its own: a price and a display of prizes.
struct DisplayDraw {
    /// The id of the rule text.
    Int lang_id = 0;
    Int x_req_rmb_per_draw = 0;
    activities::Rewards reward;
    activities::TopPrizes JP_reward;

    TABLE_RECORD(DisplayDraw, lang_id, x_req_rmb_per_draw, reward, JP_reward);
};

using DisplayDrawTable = table::HandWritten<activities::StagedActivity<DisplayDraw>>;

inline constexpr DisplayDrawTable kSevenStarBlessing{"ActivityConf_900000315"};

}  // namespace rules::draws
