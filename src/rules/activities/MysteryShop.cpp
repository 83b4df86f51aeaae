/*
 * Prices the drawn goods and checks refreshes, leaving the arithmetic to the shared money rules.
 */
#include "rules/activities/MysteryShop.h"

namespace rules::activities {

std::optional<Int> salePrice(const MysteryGoods& goods, Int percent) {
    // Both ends are allowed: by default 60 and 80 pass, 81 does not.
    if (percent < goods.discount_min || percent > goods.discount_max) return std::nullopt;
    return percentOf(goods.price, percent);
}

std::optional<Refusal> refreshRefusal(const MysteryShop& shop, Buyer buyer) {
    return purchaseRefusal({.price = shop.refresh_req_diamond, .limit = shop.max_refresh_count}, buyer);
}

}  // namespace rules::activities
