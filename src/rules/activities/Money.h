#pragma once

#include <optional>

#include "rules/common/Types.h"

namespace rules::activities {

/// What a recharge credits. Some thresholds count a recharge in these diamonds instead of in RMB.
inline constexpr Int kDiamondsPerRmb = 100;

/// How often a sum pays a price, and what remains towards the next time.
struct TimesPaid {
    Int times = 0;
    Int remainder = 0;

    bool operator==(const TimesPaid&) const = default;
};

/// None for a negative sum, or a price that is not positive.
std::optional<TimesPaid> timesPaid(Int sum, Int price);

/// `percent` of `price`, rounded down to a whole diamond. None for a negative price or a percentage outside 0
/// to 100.
std::optional<Int> percentOf(Int price, Int percent);

/// Why the player cannot have an offer.
enum class Refusal {
    NoSuchOffer,
    /// A count of earlier purchases is negative.
    BadCount,
    LimitReached,
    VipTooLow,
    CannotAfford,
};

/// For an offer that can be had `limit` times and has been `taken` so often.
std::optional<Refusal> limitRefusal(Int limit, Int taken);

/// What one purchase costs, in whichever currency, and how many may be made.
struct Terms {
    Int price = 0;
    Int limit = 0;
};

/// What the player has of that currency, and the purchases made so far.
struct Buyer {
    Int funds = 0;
    Int bought = 0;
};

/// The limit is told before the lack of funds.
std::optional<Refusal> purchaseRefusal(Terms terms, Buyer buyer);

}  // namespace rules::activities
