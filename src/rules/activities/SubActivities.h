#pragma once

#include <string>

#include "rules/activities/Calendar.h"
#include "rules/activities/Money.h"
#include "rules/activities/Records.h"

// The events of the open-server activity that have a table and a calendar of their own.
namespace rules::activities {

/// Goods that are bought outright for RMB.
struct PurchaseTier {
    Int id = 0;
    /// The server's recharge tier.
    Int chargeIndex = 0;
    /// What the goods are worth, with "%f" for the percent sign.
    std::string title;
    Int rmb = 0;
    IntList item_types;
    IntList item_nums;
    /// The purchases allowed in a stage.
    Int count = 1;

    TABLE_RECORD(PurchaseTier, id, chargeIndex, title, rmb, item_types, item_nums, count);
};

using PurchaseTiers = std::vector<PurchaseTier>;

struct DirectPurchase {
    /// Only a note: this activity has no rule text.
    std::string des;
    /// Only the server reads it.
    Int req_charge = 0;
    Calendar calendar;
    Keyed<PurchaseTiers> awards;

    TABLE_RECORD(DirectPurchase, des, req_charge, inlined(calendar), awards);
};

inline constexpr table::HandWritten<DirectPurchase> kDirectPurchase{"ActivityConf_900000116_115"};
inline constexpr table::HandWritten<Stages<PurchaseTiers>> kSpecialPurchase{"ActivityConf_900000116_135"};

/// The title as it is shown: "1200%f" is "1200%".
std::string shownTitle(const PurchaseTier& tier);

std::optional<Refusal> tierRefusal(const PurchaseTiers& tiers, Int id, Int boughtInStage);

/// A gift that comes with a regular recharge.
struct RechargeGift {
    /// The recharge tier. A tier may have several gifts.
    Int index = 0;
    std::string box_icon;
    /// The tier's price, as "12y".
    std::string title;
    Rewards award;
    /// How often it is given in a stage.
    Int BuyCount = 0;

    TABLE_RECORD(RechargeGift, index, box_icon, title, award, BuyCount);
};

using RechargeGifts = std::vector<RechargeGift>;

inline constexpr table::HandWritten<Stages<RechargeGifts>> kBuyOneGetOne{"ActivityConf_900000116_140"};

/// The positions of the gifts of `tier` that can still be had. `timesHad` is by position; none is never.
std::vector<Int> giftsLeft(const RechargeGifts& gifts, Int tier, const Keyed<Int>& timesHad);

struct HuntMilestone {
    /// Treasure hunts.
    Int req_count = 0;
    /// The stage's first plain day.
    Int startDay = 0;
    Int getIndex = 0;
    Rewards award;

    TABLE_RECORD(HuntMilestone, req_count, startDay, getIndex, award);
};

/// By milestone number.
using HuntStage = Keyed<HuntMilestone>;

struct HuntCarnival {
    Calendar calendar;
    Keyed<HuntStage> award_cfg;

    TABLE_RECORD(HuntCarnival, inlined(calendar), award_cfg);
};

inline constexpr table::HandWritten<HuntCarnival> kHuntCarnival{"ActivityConf_900000116_67"};

}  // namespace rules::activities
