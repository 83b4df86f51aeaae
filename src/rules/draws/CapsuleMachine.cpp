/*
 * Works out from recharge and draws made how many coins are left, whether they pay for another
 * twist, and which point prizes are due.
 */
#include "rules/draws/CapsuleMachine.h"

namespace rules::draws {

std::optional<DrawBalance> coinBalance(const CapsuleMachine& machine, DrawProgress progress) {
    Int spent = 0;
    // At a cost of 5, 3 draws have spent 15 coins. A cost of 0 or less, or a product too large for
    // Int, gives no balance, and canTwist then answers false.
    if (machine.cost_num <= 0 || __builtin_mul_overflow(machine.cost_num, progress.drawsMade, &spent)) {
        return std::nullopt;
    }
    return balanceOf(progress.rechargedRmb, machine.condition_value, spent);
}

bool canTwist(const CapsuleMachine& machine, DrawProgress progress) {
    const std::optional<DrawBalance> coins = coinBalance(machine, progress);
    return coins && coins->left >= machine.cost_num;
}

std::vector<Int> pointPrizesDue(const CapsuleMachine& machine, Int points, const IdSet& claimed) {
    return activities::milestonesDue(machine.reward_list, &PointMilestone::point, points, claimed);
}

}  // namespace rules::draws
