#pragma once

#include "rules/draws/PaidDraw.h"

namespace rules::draws {

/// The places on which an opening can land, as parallel lists.
struct TreasuryPlaces {
    std::vector<Int> prize_item;
    std::vector<Int> prize_num;
    /// The top-prize place, from 1.
    Int jipin_reward_index = 0;

    TABLE_RECORD(TreasuryPlaces, prize_item, prize_num, jipin_reward_index);
};

struct TreasuryStage {
    Int lang_id = 0;
    /// The top prizes as they are shown.
    Rewards reward;
    TreasuryPlaces pool;

    TABLE_RECORD(TreasuryStage, lang_id, reward, pool);
};

/// Unlike the other draws, it states its description and its price once for all stages.
struct EternalTreasury {
    std::string des;
    /// The RMB recharged for one opening.
    Int condition_value = 0;
    activities::Calendar calendar;
    Keyed<TreasuryStage> bodies;

    TABLE_RECORD(EternalTreasury, des, condition_value, inlined(calendar), inlined(bodies));
};

struct EternalTreasuryRoot {
    activities::DayCount time_type = activities::DayCount::MergeDays;
    EternalTreasury stages;

    TABLE_RECORD(EternalTreasuryRoot, time_type, at<1>(stages));
};

inline constexpr table::HandWritten<EternalTreasuryRoot> kEternalTreasury{"ActivityConf_900000345"};

inline DrawPrice priceOf(const EternalTreasury& treasury) {
    return {treasury.condition_value};
}

/// What an opening that lands on `place`, from 1, shows.
inline std::optional<WonItem> prizeOfPlace(const TreasuryStage& stage, Int place) {
    const Int* item = atPosition(stage.pool.prize_item, place);
    const Int* count = atPosition(stage.pool.prize_num, place);
    if (!item || !count) return std::nullopt;
    return WonItem{{*item, *count}, place == stage.pool.jipin_reward_index};
}

}  // namespace rules::draws
