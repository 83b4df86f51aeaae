#pragma once

#include "rules/activities/Calendar.h"
#include "rules/activities/MysteryShop.h"
#include "rules/activities/SevenDayRecharge.h"

// The activities that run without a gap from the end of the second merge's first month to the third merge.
namespace rules::activities {

template <class Body>
struct PermanentStages {
    Keyed<Body> x_cfg;
    Calendar calendar;

    TABLE_RECORD(PermanentStages, x_cfg, inlined(calendar));
};

template <class Body>
struct Permanent {
    DayCount time_type = DayCount::MergeDays;
    PermanentStages<Body> stages;

    TABLE_RECORD(Permanent, time_type, at<1>(stages));
};

/// In diamonds.
struct PackOnSale {
    Int req_diamond = 0;
    /// The list price, which is only shown.
    Int price_diamond = 0;
    Int req_diamond_10 = 0;
    Rewards items;

    TABLE_RECORD(PackOnSale, req_diamond, price_diamond, req_diamond_10, items);
};

struct GratitudePack {
    Int jump_id = 0;
    PackOnSale gift_pack;
    /// By feedback round, the milestones on the packs bought in it.
    Keyed<std::vector<CountMilestone>> award_cfg;

    TABLE_RECORD(GratitudePack, jump_id, gift_pack, award_cfg);
};

inline constexpr table::HandWritten<Permanent<SevenDayRecharge>> kPermanentRecharge{"ActivityConf_900000278"};
inline constexpr table::HandWritten<Permanent<MysteryShop>> kPermanentMysteryShop{"ActivityConf_900000279"};
inline constexpr table::HandWritten<Permanent<GratitudePack>> kGratitudePack{"ActivityConf_900000281"};

/// The diamonds for one purchase. Packs are sold singly and by tens, so any other number has no price.
std::optional<Int> packPrice(const PackOnSale& pack, Int packs);

/// The positions of the round's milestones that may be claimed. Ten packs bought at once count as ten.
std::vector<Int> feedbackDue(const GratitudePack& offer, Int round, Int packsBought,
                             const IdSet& claimed = {});

}  // namespace rules::activities
