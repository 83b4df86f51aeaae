#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "rules/common/ServerAge.h"
#include "rules/items/Items.h"

namespace rules::shop {

/// As an `item_type`: the buyer receives the entry of `prof_items` for their profession.
inline constexpr Int kProfessionGoods = 2;

/// Names a good. Goods ids repeat across tabs, and are not positions.
struct GoodsKey {
    Int tab = 0;
    Int id = 0;

    auto operator<=>(const GoodsKey&) const = default;
};

/// One line of the shop. In every gate, threshold and limit, 0 is none. No rule reads `prof`, `req_vip`,
/// `limit_type`, `shelf_date`, `must_buy_tag` or `discount`, and no good sets them.
struct Goods {
    /// The tab.
    Int id_type = 0;
    Int id = 0;
    Int order = 0;
    Profession prof = Profession::Any;
    Int open_day = 0;
    Int merge_day = 0;
    Int merge_times = 0;
    Int close_day = 0;
    Int close_merge_day = 0;
    Int close_merge_times = 0;
    Int req_vip = 0;
    /// What the buyer's score must reach.
    Int req_value = 0;
    /// The id of the good in this tab that must have been bought first.
    Int req_order_buy = 0;
    Int item_type = 0;
    Int item_nums = 1;
    /// Counts purchases, not units.
    Int limit_nums = 0;
    /// 1 if the limit renews at each periodic reset.
    Int reset = 0;
    Int limit_type = 0;
    /// A resource code, or an item that is paid in kind.
    Int price_type = 0;
    /// For the whole bundle.
    Int price_nums = 0;
    /// 1 marks a precious good.
    Int rich_item = 0;
    IntList prof_items;
    Text shelf_date;
    Int must_buy_tag = 0;
    /// 1 shows the red mark.
    Int isRed = 0;
    std::optional<Int> discount;

    GoodsKey key() const { return {id_type, id}; }

    TABLE_RECORD(Goods, id_type, id, order, prof, open_day, merge_day, merge_times, close_day,
                 close_merge_day, close_merge_times, req_vip, req_value, req_order_buy, item_type, item_nums,
                 limit_nums, reset, limit_type, price_type, price_nums, rich_item, prof_items, shelf_date,
                 must_buy_tag, isRed, discount);
};

/// By tab.
inline constexpr table::TwoLevels<Goods> MallItemData{"MallItemData", "CfgShop", &Goods::id_type};

/// Ascending.
std::vector<Int> tabsOf(const Groups<Goods>& shop);

std::optional<Goods> findGoods(const Groups<Goods>& shop, GoodsKey key);

bool isOnOffer(const Goods& goods, ServerAge age);

/// All goods of a tab, by ascending `order`.
std::vector<Goods> listedGoods(Group<Goods> tab);

/// Those of the listed goods that are on offer.
std::vector<Goods> offeredGoods(Group<Goods> tab, ServerAge age);

/// What one purchase costs. None for a free good.
std::optional<items::ItemAmount> priceOf(const Goods& goods);

/// What one purchase gives; a gift box comes shut. None if the good has nothing for `profession`.
std::optional<items::ItemAmount> bundleOf(const Goods& goods, Profession profession);

}  // namespace rules::shop
