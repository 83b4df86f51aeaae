/*
 * Holds the arithmetic and purchase checks that the activities share.
 */
#include "rules/activities/Money.h"

namespace rules::activities {

std::optional<TimesPaid> timesPaid(Int sum, Int price) {
    if (sum < 0 || price <= 0) return std::nullopt;
    return TimesPaid{sum / price, sum % price};
}

// 250 at 70 percent is 2 * 70 + 50 * 70 / 100 = 175. Only the second part needs rounding.
std::optional<Int> percentOf(Int price, Int percent) {
    if (price < 0 || percent < 0 || percent > 100) return std::nullopt;
    // In two parts, so that no price overflows.
    return price / 100 * percent + price % 100 * percent / 100;
}

std::optional<Refusal> limitRefusal(Int limit, Int taken) {
    if (taken < 0) return Refusal::BadCount;
    // `taken` excludes the purchase now asked for, so a limit of 0 refuses even the first.
    if (taken >= limit) return Refusal::LimitReached;
    return std::nullopt;
}

std::optional<Refusal> purchaseRefusal(Terms terms, Buyer buyer) {
    if (const auto refusal = limitRefusal(terms.limit, buyer.bought)) return refusal;
    if (buyer.funds < terms.price) return Refusal::CannotAfford;
    return std::nullopt;
}

}  // namespace rules::activities
