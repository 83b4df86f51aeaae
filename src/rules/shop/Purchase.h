#pragma once

#include <map>
#include <optional>
#include <variant>

#include "rules/shop/Goods.h"

namespace rules::shop {

/// What one player has bought. The server says when a period ends.
class Purchases {
public:
    /// The purchases that count against the good's limit.
    Int countOf(GoodsKey key) const;
    /// Stays true across resets, so that a purchase chain never closes again.
    bool everBought(GoodsKey key) const { return counts_.contains(key); }

    void add(GoodsKey key) { ++counts_[key]; }
    /// Ends a period: the counts of the goods whose limit renews return to 0.
    void reset(const Groups<Goods>& shop);

private:
    std::map<GoodsKey, Int> counts_;
};

struct Buyer {
    Profession profession = Profession::Any;
    /// The player's value for the thresholds of the good's tab.
    Int score = 0;
};

/// Where several apply, the first is told.
enum class Refusal {
    NotOnOffer,
    EarlierStepNotBought,
    LimitReached,
    BelowThreshold,
    NothingForProfession,
};

/// None if the player may buy the good. Whether they can pay for it is the server's to say.
std::optional<Refusal> purchaseRefusal(const Goods& goods, ServerAge age, Buyer buyer,
                                       const Purchases& purchases);

struct Receipt {
    /// None for a free good.
    std::optional<items::ItemAmount> paid;
    items::ItemAmount received;

    bool operator==(const Receipt&) const = default;
};

using Sale = std::variant<Receipt, Refusal>;

/// Makes one purchase and counts it. A refused one leaves `purchases` as they are.
Sale buy(const Goods& goods, ServerAge age, Buyer buyer, Purchases& purchases);

}  // namespace rules::shop
