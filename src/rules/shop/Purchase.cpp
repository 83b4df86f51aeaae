/*
 * Decides whether a player may buy a good, and keeps the counts on which that depends. `buy` asks
 * `purchaseRefusal` first and changes the counts only when nothing is refused.
 */
#include "rules/shop/Purchase.h"

namespace rules::shop {

Int Purchases::countOf(GoodsKey key) const {
    const auto entry = counts_.find(key);
    return entry == counts_.end() ? 0 : entry->second;
}

void Purchases::reset(const Groups<Goods>& shop) {
    for (auto& [key, count] : counts_) {
        const std::optional<Goods> goods = findGoods(shop, key);
        // The count is zeroed and its key kept, because `everBought` looks for the key alone. A
        // good no longer in the shop keeps its count.
        if (goods && goods->reset == 1) count = 0;
    }
}

std::optional<Refusal> purchaseRefusal(const Goods& goods, ServerAge age, Buyer buyer,
                                       const Purchases& purchases) {
    if (!isOnOffer(goods, age)) return Refusal::NotOnOffer;
    if (goods.req_order_buy != 0 && !purchases.everBought({goods.id_type, goods.req_order_buy})) {
        return Refusal::EarlierStepNotBought;
    }
    // With a limit of 3, counts 0 to 2 pass and 3 is refused.
    if (goods.limit_nums != 0 && purchases.countOf(goods.key()) >= goods.limit_nums) {
        return Refusal::LimitReached;
    }
    if (!lowerGateMet(goods.req_value, buyer.score)) return Refusal::BelowThreshold;
    // `buy` relies on this check when it dereferences the bundle.
    if (!bundleOf(goods, buyer.profession)) return Refusal::NothingForProfession;
    return std::nullopt;
}

Sale buy(const Goods& goods, ServerAge age, Buyer buyer, Purchases& purchases) {
    if (const auto refusal = purchaseRefusal(goods, age, buyer, purchases)) return *refusal;
    purchases.add(goods.key());
    return Receipt{priceOf(goods), *bundleOf(goods, buyer.profession)};
}

}  // namespace rules::shop
