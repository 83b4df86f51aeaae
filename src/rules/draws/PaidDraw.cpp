/*
 * Works out draw balances from paid amounts, and marks top prizes among granted items.
 * `drawBalance` only picks the recharge count in the price's currency; the arithmetic is all in
 * `balanceOf`.
 */
#include "rules/draws/PaidDraw.h"

#include <algorithm>

namespace rules::draws {

std::optional<DrawBalance> balanceOf(Int paid, Int price, Int used) {
    const auto earned = activities::timesPaid(paid, price);
    if (!earned || used < 0) return std::nullopt;
    // 250 paid at a price of 100 with 3 used gives 2 earned, 0 left and 50 towards the next.
    return DrawBalance{earned->times, std::max<Int>(earned->times - used, 0), earned->remainder};
}

std::optional<DrawBalance> drawBalance(DrawPrice price, DrawProgress progress) {
    const Int recharged =
        price.currency == Currency::Rmb ? progress.rechargedRmb : progress.rechargedDiamonds;
    return balanceOf(recharged, price.amount, progress.drawsMade);
}

std::vector<WonItem> markTopPrizes(const TopPrizes& marked, const std::vector<items::ItemAmount>& won) {
    std::vector<WonItem> lines;
    for (const items::ItemAmount& amount : won) lines.push_back({amount, marked.contains(amount.item)});
    return lines;
}

}  // namespace rules::draws
