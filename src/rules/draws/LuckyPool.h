#pragma once

#include "rules/draws/PaidDraw.h"

namespace rules::draws {

/// A draw on a board of slots, with a chest of top prizes that luck opens.
struct LuckyPool {
    Int x_req_rmb_per_draw = 0;
    std::string des;
    /// The luck that one opening of the chest takes.
    Int lucky_value = 0;
    Int lang_id = 0;
    Rewards Box_reward;
    /// The slots in board order.
    Rewards preview_reward;
    TopPrizes JP_reward;

    TABLE_RECORD(LuckyPool, x_req_rmb_per_draw, des, lucky_value, lang_id, Box_reward, preview_reward,
                 JP_reward);
};

inline constexpr StagedTable<LuckyPool> kLuckyPool{"ActivityConf_900000337"};

inline DrawPrice priceOf(const LuckyPool& pool) {
    return {pool.x_req_rmb_per_draw};
}

/// Slots count from 1. Null for one that does not exist.
inline const Reward* prizeOfSlot(const LuckyPool& pool, Int slot) {
    return atPosition(pool.preview_reward, slot);
}

/// How often `luck` opens the chest, and the luck left after that.
inline std::optional<activities::TimesPaid> chestOpenings(const LuckyPool& pool, Int luck) {
    return activities::timesPaid(luck, pool.lucky_value);
}

}  // namespace rules::draws
