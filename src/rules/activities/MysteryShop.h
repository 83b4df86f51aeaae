#pragma once

#include <string>

#include "rules/activities/Money.h"
#include "rules/activities/Records.h"

namespace rules::activities {

struct MysteryGoods {
    Int w = 0;
    Int itemtype = 0;
    Int num = 1;
    Int flag = 1;
    /// In diamonds, before the discount.
    Int price = 0;
    /// The server draws the percentage of `price` that is asked from between these two.
    Int discount_min = 60;
    Int discount_max = 80;

    TABLE_RECORD(MysteryGoods, w, itemtype, num, flag, price, discount_min, discount_max);
};

using MysteryPool = std::vector<MysteryGoods>;

/// A shop whose goods the server draws from pools.
struct MysteryShop {
    std::string des;
    /// A day.
    Int max_refresh_count = 99;
    Int refresh_req_diamond = 50;
    /// Pool 1 is the precious one.
    Keyed<MysteryPool> award_show;

    TABLE_RECORD(MysteryShop, des, max_refresh_count, refresh_req_diamond, award_show);
};

/// The diamonds asked at the percentage that the server drew, or none if it lies outside the goods' range.
std::optional<Int> salePrice(const MysteryGoods& goods, Int percent);

/// `buyer` has diamonds, and has bought today's refreshes.
std::optional<Refusal> refreshRefusal(const MysteryShop& shop, Buyer buyer);

}  // namespace rules::activities
