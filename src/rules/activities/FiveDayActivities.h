#pragma once

#include <string>

#include "rules/activities/Calendar.h"
#include "rules/activities/Money.h"
#include "rules/activities/Records.h"

// The activities that change every five days of a server's life.
namespace rules::activities {

/// Goods for diamonds in the limited-time sale, and for points in the monster hunter.
struct LimitedOffer {
    Rewards award;
    Int price = 0;
    /// The purchases allowed in a stage.
    Int count = 0;

    TABLE_RECORD(LimitedOffer, award, price, count);
};

using LimitedOffers = std::vector<LimitedOffer>;

inline std::optional<Refusal> offerRefusal(const LimitedOffers& offers, Int position, Buyer buyer) {
    const LimitedOffer* offer = atPosition(offers, position);
    if (!offer) return Refusal::NoSuchOffer;
    return purchaseRefusal({.price = offer->price, .limit = offer->count}, buyer);
}

inline constexpr StagedTable<LimitedOffers> kLimitedSale{"ActivityConf_900000141"};

struct HunterStage {
    Int boss_points = 0;
    LimitedOffers exchange;
    /// What the hunter gift box may yield, the title among it, and the points that it costs to open one.
    Pool gift_box;
    Int gift_box_points = 0;

    TABLE_RECORD(HunterStage, boss_points, exchange, gift_box, gift_box_points);
};

struct HunterStages {
    std::string des;
    Calendar calendar;
    Keyed<HunterStage> bodies;

    TABLE_RECORD(HunterStages, des, inlined(calendar), inlined(bodies));
};

struct MonsterHunter {
    HunterStages stages;

    TABLE_RECORD(MonsterHunter, at<1>(stages));
};

inline constexpr table::HandWritten<MonsterHunter> kMonsterHunter{"ActivityConf_900000142"};

struct LuckyWheel {
    /// For one spin.
    Int req_diamond = 0;
    Pool pool;

    TABLE_RECORD(LuckyWheel, req_diamond, pool);
};

inline constexpr StagedTable<LuckyWheel> kLuckyWheel{"ActivityConf_900000248"};

/// Milestones on the trials cleared that day. The stage key is the day code.
inline constexpr StagedTable<std::vector<CountMilestone>> kTrialChallenge{"ActivityConf_900000249"};

}  // namespace rules::activities
