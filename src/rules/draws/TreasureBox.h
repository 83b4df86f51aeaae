#pragma once

#include "rules/draws/PaidDraw.h"

namespace rules::draws {

/// A draw that guarantees a top prize every so often.
struct TreasureBox {
    std::string des;
    /// So many openings in a row yield at least one top prize.
    Int x_must_times = 0;
    Int lang_id = 0;
    /// The RMB recharged for one opening.
    Int condition_value = 0;
    Rewards prize_cfg;
    TopPrizes JP_reward;

    TABLE_RECORD(TreasureBox, des, x_must_times, lang_id, condition_value, prize_cfg, JP_reward);
};

inline constexpr StagedTable<TreasureBox> kTreasureBox{"ActivityConf_900000359"};

inline DrawPrice priceOf(const TreasureBox& box) {
    return {box.condition_value};
}

/// The most openings that the next top prize can take, after `misses` in a row without one. None for a
/// negative count, or a box without a guarantee.
inline std::optional<Int> openingsToTopPrize(const TreasureBox& box, Int misses) {
    if (misses < 0 || box.x_must_times <= 0) return std::nullopt;
    return misses < box.x_must_times ? box.x_must_times - misses : 1;
}

}  // namespace rules::draws
