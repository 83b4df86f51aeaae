#pragma once

#include <string>

#include "rules/activities/Calendar.h"
#include "rules/activities/Money.h"
#include "rules/activities/Records.h"

namespace rules::activities {

struct ExchangeRow {
    Int id = 0;
    /// The image of the row's title.
    std::string item_name;
    /// The exchanges allowed a day.
    Int cost_count = 0;
    Rewards items;
    Int cost_itemtype = 0;
    Int cost_num = 0;

    TABLE_RECORD(ExchangeRow, id, item_name, cost_count, items, cost_itemtype, cost_num);
};

/// Goods for the demon tokens that bosses drop.
struct TokenExchange {
    std::string des;
    std::vector<std::string> icon;
    std::vector<ExchangeRow> item_cfg;

    TABLE_RECORD(TokenExchange, des, icon, item_cfg);
};

/// For the fifth and sixth merges; the fourth has it as a section of its bundle.
inline constexpr StagedTable<TokenExchange> kTokenExchange{"ActivityConf_900000330"};

/// `buyer` has tokens, and has made today's exchanges of that row.
inline std::optional<Refusal> exchangeRefusal(const TokenExchange& exchange, Int row, Buyer buyer) {
    const ExchangeRow* offer = atPosition(exchange.item_cfg, row);
    if (!offer) return Refusal::NoSuchOffer;
    return purchaseRefusal({.price = offer->cost_num, .limit = offer->cost_count}, buyer);
}

}  // namespace rules::activities
