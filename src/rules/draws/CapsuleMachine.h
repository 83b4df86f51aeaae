#pragma once

#include "rules/draws/PaidDraw.h"

namespace rules::draws {

struct PointMilestone {
    Int point = 0;
    Rewards reward;

    TABLE_RECORD(PointMilestone, point, reward);
};

/// A draw that takes coins, which recharge earns.
struct CapsuleMachine {
    std::string desc;
    /// The RMB recharged for one coin.
    Int condition_value = 0;
    /// The coins that one twist takes.
    Int cost_num = 0;
    Int lang_id = 0;
    std::vector<PointMilestone> reward_list;
    Rewards preview_reward;
    TopPrizes JP_reward;

    TABLE_RECORD(CapsuleMachine, desc, condition_value, cost_num, lang_id, reward_list, preview_reward,
                 JP_reward);
};

inline constexpr StagedTable<CapsuleMachine> kCapsuleMachine{"ActivityConf_900000303"};

/// The balance in coins, each draw made being a twist. None for a negative count.
std::optional<DrawBalance> coinBalance(const CapsuleMachine& machine, DrawProgress progress);

bool canTwist(const CapsuleMachine& machine, DrawProgress progress);

/// The positions of the milestones that may be claimed.
std::vector<Int> pointPrizesDue(const CapsuleMachine& machine, Int points, const IdSet& claimed = {});

}  // namespace rules::draws
