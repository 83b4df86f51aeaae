#pragma once

#include "rules/activities/Times.h"
#include "rules/merge_activities/MergeActivity.h"

namespace rules::merge_activities {

using activities::TimeOfDay;

struct CartGoods {
    Int w = 0;
    Int itemtype = 0;
    Int num = 1;
    Int flag = 1;
    /// The list price.
    Int req_diamond = 0;

    TABLE_RECORD(CartGoods, w, itemtype, num, flag, req_diamond);
};

using CartPool = std::vector<CartGoods>;

/// A shop whose discount grows with the number of goods that are paid for together.
struct ShoppingCart {
    std::string des;
    /// The refreshes by hand that a day allows.
    Int max_flushCnt = 0;
    /// The share of the list prices that a cart costs, by its number of goods. Always whole hundredths.
    Keyed<double> zk;
    /// Pool 1 holds the goods of low value.
    Keyed<CartPool> shop_item;
    /// When the offer refreshes by itself: on most days, and on the day of a merge.
    std::vector<TimeOfDay> flushTime;
    std::vector<TimeOfDay> flushTime2;

    TABLE_RECORD(ShoppingCart, des, max_flushCnt, zk, shop_item, flushTime, flushTime2);
};

inline constexpr StagedTable<ShoppingCart> kShoppingCart{"ActivityConf_900000301"};

/// The percentage of the list prices that a cart of so many goods costs. None for an empty or overfull cart.
std::optional<Int> cartPercent(const ShoppingCart& shop, Int goodsCount);

/// In diamonds, rounded down. None for an empty or overfull cart, or a negative list price.
std::optional<Int> cartPrice(const ShoppingCart& shop, const std::vector<CartGoods>& cart);

std::optional<Refusal> handRefreshRefusal(const ShoppingCart& shop, Int refreshedToday);

const std::vector<TimeOfDay>& refreshTimes(const ShoppingCart& shop, ServerAge age);

/// The first of today's refreshes after `now`, or none once the last has come.
std::optional<TimeOfDay> nextRefresh(const ShoppingCart& shop, ServerAge age, TimeOfDay now);

}  // namespace rules::merge_activities
