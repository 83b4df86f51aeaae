#pragma once

#include <string>

#include "rules/activities/Calendar.h"
#include "rules/activities/Money.h"
#include "rules/activities/Records.h"

// What the paid draws share. The server makes every draw and keeps every count; these rules work out what the
// screen shows from the counts that it reports.
namespace rules::draws {

using activities::atPosition;
using activities::Pool;
using activities::PoolEntry;
using activities::Reward;
using activities::Rewards;
using activities::StagedTable;
using activities::TopPrizes;

enum class Currency { Rmb, Diamonds };

/// The recharge that earns one draw. Each draw's header has a `priceOf` for its own price field.
struct DrawPrice {
    Int amount = 0;
    Currency currency = Currency::Rmb;
};

/// The player's counts in the stage.
struct DrawProgress {
    Int rechargedRmb = 0;
    Int rechargedDiamonds = 0;
    Int drawsMade = 0;
};

struct DrawBalance {
    Int earned = 0;
    /// Never below 0, even if the server has granted more draws than were earned.
    Int left = 0;
    /// What has been paid of the next one's price.
    Int towardsNext = 0;

    bool operator==(const DrawBalance&) const = default;
};

/// The balance of anything that is earned once for every `price` of `paid`. None for a negative count, or a
/// price that is not positive.
std::optional<DrawBalance> balanceOf(Int paid, Int price, Int used);

std::optional<DrawBalance> drawBalance(DrawPrice price, DrawProgress progress);

/// A line of the pop-up after a draw.
struct WonItem {
    items::ItemAmount amount;
    bool topPrize = false;

    bool operator==(const WonItem&) const = default;
};

/// What the server has granted, with the marks. A mark goes by item, whatever the count.
std::vector<WonItem> markTopPrizes(const TopPrizes& marked, const std::vector<items::ItemAmount>& won);

}  // namespace rules::draws
