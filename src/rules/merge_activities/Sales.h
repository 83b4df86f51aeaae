#pragma once

#include "rules/merge_activities/MergeActivity.h"

// The three activities that sell fixed goods for diamonds.
namespace rules::merge_activities {

struct RushOffer {
    /// 0 if none is shown.
    Int old_price = 0;
    Int req_diamond = 0;
    activities::DisplayEntry sp_award_show;

    TABLE_RECORD(RushOffer, old_price, req_diamond, sp_award_show);
};

/// By offer number.
using RushOffers = Keyed<RushOffer>;

/// Offers that change at midnight.
struct RushBuy {
    std::string des;
    /// By the day of the run.
    Keyed<RushOffers> days;

    TABLE_RECORD(RushBuy, des, inlined(days));
};

inline constexpr StagedTable<RushBuy> kRushBuy{"ActivityConf_900000316"};

/// Null while the activity is closed.
const RushOffers* offersOfTheDay(const Stages<RushBuy>& stages, ServerAge age);

/// The price that is shown struck out, if one is.
std::optional<Int> formerPrice(const RushOffer& offer);

/// How often an offer can be bought is the server's to say.
std::optional<Refusal> offerRefusal(const RushOffers& offers, Int number, Int diamonds);

struct SpendingMilestone {
    Int req_cost_diamond = 0;
    Rewards award;

    TABLE_RECORD(SpendingMilestone, req_cost_diamond, award);
};

struct SaleGoods {
    Int itemtype = 0;
    Int num = 1;
    Int flag = 1;
    /// The sale price, and the list price beside it.
    Int req_diamond = 0;
    Int price = 0;
    /// The tenths of the list price that are asked, with an x for the decimal point.
    std::optional<std::string> discount;

    TABLE_RECORD(SaleGoods, itemtype, num, flag, req_diamond, price, discount);
};

using SalePool = std::vector<SaleGoods>;

/// Reduced goods, with prizes for the diamonds spent in the stage.
struct FlashSale {
    Keyed<SpendingMilestone> extra_prize;
    Keyed<SalePool> pool;

    TABLE_RECORD(FlashSale, extra_prize, pool);
};

inline constexpr StagedTable<FlashSale> kFlashSale{"ActivityConf_900000338"};

/// For the goods at `position`, from 1.
std::optional<Refusal> offerRefusal(const SalePool& pool, Int position, Int diamonds);

/// The label as the player reads it: "2x5" is "2.5".
std::optional<std::string> discountLabel(const SaleGoods& goods);

/// The keys of the milestones that may be claimed.
std::vector<Int> spendingPrizesDue(const FlashSale& sale, Int diamondsSpent, const IdSet& claimed = {});

/// The pictures and titles of the packs on sale. Their contents and prices come from the server.
struct SpecialGiftPacks {
    std::vector<std::string> topIconPath;
    /// By the position in `topIconPath`, from 1.
    Keyed<std::string> imgName;

    TABLE_RECORD(SpecialGiftPacks, topIconPath, imgName);
};

inline constexpr StagedTable<SpecialGiftPacks> kSpecialGiftPacks{"ActivityConf_900000304"};

/// Paths from the resource root.
struct PackImages {
    std::optional<std::string> picture;
    std::optional<std::string> title;

    bool operator==(const PackImages&) const = default;
};

/// The packs in list order, one for each picture.
std::vector<PackImages> packImages(const SpecialGiftPacks& packs);

}  // namespace rules::merge_activities
