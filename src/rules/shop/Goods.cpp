/*
 * Finds the goods of the shop, decides which are on offer at a server age, and works out the price
 * and the contents of one purchase. `offeredGoods` builds on `listedGoods` and drops whatever
 * fails `isOnOffer`, so both give the same order.
 */
#include "rules/shop/Goods.h"

#include <algorithm>

namespace rules::shop {

std::vector<Int> tabsOf(const Groups<Goods>& shop) {
    std::vector<Int> tabs;
    for (const Group<Goods> tab : shop) tabs.push_back(tab.key());
    return tabs;
}

std::optional<Goods> findGoods(const Groups<Goods>& shop, GoodsKey key) {
    return shop.find(key.tab).findBy(&Goods::id, key.id);
}

bool isOnOffer(const Goods& goods, ServerAge age) {
    return dayWindowMet(goods.open_day, goods.close_day, age.openDay) &&
           mergeGateMet({goods.merge_times, goods.merge_day}, age) &&
           upperBoundMet(goods.close_merge_times, age.mergeCount) &&
           upperBoundMet(goods.close_merge_day, age.mergeDay);
}

std::vector<Goods> listedGoods(Group<Goods> tab) {
    std::vector<Goods> listed(tab.begin(), tab.end());
    // Goods with an equal `order` keep their stored sequence, which a plain sort would not
    // promise.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Goods& left, const Goods& right) { return left.order < right.order; });
    return listed;
}

std::vector<Goods> offeredGoods(Group<Goods> tab, ServerAge age) {
    std::vector<Goods> offered = listedGoods(tab);
    std::erase_if(offered, [&](const Goods& goods) { return !isOnOffer(goods, age); });
    return offered;
}

std::optional<items::ItemAmount> priceOf(const Goods& goods) {
    // The amount alone makes a good free; `price_type` is not looked at.
    if (goods.price_nums == 0) return std::nullopt;
    return items::ItemAmount{goods.price_type, goods.price_nums};
}

std::optional<items::ItemAmount> bundleOf(const Goods& goods, Profession profession) {
    // Any other `item_type` is passed on as the item itself.
    if (goods.item_type != kProfessionGoods) return items::singleItem(goods.item_type, goods.item_nums);

    const std::optional<std::size_t> index = indexOf(profession);
    // The size is tested before the entry is read: index 2 in a list of two entries gives none, as
    // does an entry of 0.
    if (!index || *index >= goods.prof_items.size() || goods.prof_items[*index] == 0) return std::nullopt;
    return items::ItemAmount{goods.prof_items[*index], goods.item_nums};
}

}  // namespace rules::shop
