/*
 * Lists a wheel's slots, turns recharge into points and charges for a draw. Points are reckoned
 * from the first wheel's price alone, while a draw is charged at the price of the wheel passed in.
 */
#include "rules/activities/CelebrationWheel.h"

#include <algorithm>

#include "rules/activities/Money.h"

namespace rules::activities {

std::vector<WheelSlot> slotsOf(const Wheel& wheel, Profession profession) {
    std::vector<WheelSlot> slots;
    for (std::size_t slot = 0; slot < std::min(wheel.itemtypes.size(), wheel.itemnums.size()); ++slot) {
        slots.push_back(
            {.prize = {items::itemForProfession(wheel.itemtypes[slot], profession), wheel.itemnums[slot]},
             .topPrize = slot < wheel.flag.size() && wheel.flag[slot] == 1});
    }
    return slots;
}

// With `req_Score` 2000 and `needScore` 10, 50 RMB are 5000 diamonds, which pay 2 draws and so
// earn 20 points. The odd 1000 diamonds earn nothing.
Int pointsEarned(const CelebrationWheel& wheels, Int rechargedRmb) {
    Int diamonds = 0;
    if (wheels.award.empty() || __builtin_mul_overflow(rechargedRmb, kDiamondsPerRmb, &diamonds)) return 0;

    const std::optional<TimesPaid> draws = timesPaid(diamonds, wheels.req_Score);
    Int points = 0;
    if (!draws || __builtin_mul_overflow(draws->times, wheels.award[0].needScore.value_or(0), &points)) {
        return 0;
    }
    return points;
}

std::optional<WheelFunds> afterDraw(const Wheel& wheel, WheelFunds funds) {
    const Int points = wheel.needScore.value_or(0);
    const Int tickets = wheel.req_item_type ? wheel.req_item_type->item_num : 0;
    // A missing or zero price closes that way to pay; it does not make the draw free.
    if (points > 0 && funds.points >= points) return WheelFunds{funds.points - points, funds.tickets};
    if (tickets > 0 && funds.tickets >= tickets) return WheelFunds{funds.points, funds.tickets - tickets};
    return std::nullopt;
}

}  // namespace rules::activities
