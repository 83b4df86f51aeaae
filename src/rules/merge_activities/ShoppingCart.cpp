/*
 * Prices a cart by its number of goods, and picks the day's refresh schedule by the days since the
 * merge.
 */
#include "rules/merge_activities/ShoppingCart.h"

#include <cmath>

namespace rules::merge_activities {

std::optional<Int> cartPercent(const ShoppingCart& shop, Int goodsCount) {
    const double* share = shop.zk.find(goodsCount);
    // Written as a negated range so that NaN is refused too, as is a count the table does not
    // list.
    if (!share || !(*share > 0 && *share <= 1)) return std::nullopt;
    // Rounding matters: 0.29 * 100 falls just below 29 in binary and would be cut to 28.
    return std::llround(*share * 100);
}

std::optional<Int> cartPrice(const ShoppingCart& shop, const std::vector<CartGoods>& cart) {
    Int sum = 0;
    for (const CartGoods& goods : cart) {
        if (goods.req_diamond < 0 || __builtin_add_overflow(sum, goods.req_diamond, &sum)) {
            return std::nullopt;
        }
    }
    const std::optional<Int> percent = cartPercent(shop, std::ssize(cart));
    // The percentage is taken once, of the sum. Two goods at 15 and 90 percent cost 27, where
    // rounding each down would give 26.
    return percent ? activities::percentOf(sum, *percent) : std::nullopt;
}

std::optional<Refusal> handRefreshRefusal(const ShoppingCart& shop, Int refreshedToday) {
    return activities::limitRefusal(shop.max_flushCnt, refreshedToday);
}

const std::vector<TimeOfDay>& refreshTimes(const ShoppingCart& shop, ServerAge age) {
    return age.mergeDay == 1 ? shop.flushTime2 : shop.flushTime;
}

std::optional<TimeOfDay> nextRefresh(const ShoppingCart& shop, ServerAge age, TimeOfDay now) {
    for (const TimeOfDay time : refreshTimes(shop, age)) {
        // A refresh due exactly now counts as past. The first match is the nearest only if the
        // list rises.
        if (time > now) return time;
    }
    return std::nullopt;
}

}  // namespace rules::merge_activities
