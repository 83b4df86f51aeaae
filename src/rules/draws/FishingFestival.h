#pragma once

#include "rules/draws/PaidDraw.h"

namespace rules::draws {

struct Sea {
    std::string name;
    /// The bait that one cast takes.
    Int req_num = 0;
    /// Of one catch.
    Int max_weight = 0;

    TABLE_RECORD(Sea, name, req_num, max_weight);
};

struct CatchMilestone {
    /// The weight of all catches of the stage.
    Int req_weight = 0;
    /// The id of the text that announces it.
    Int rumor_id = 200783;
    Rewards award;

    TABLE_RECORD(CatchMilestone, req_weight, rumor_id, award);
};

/// The one draw that takes an item, bait, instead of a recharge.
struct FishingFestival {
    std::string des;
    Int x_fishing_itemtype = 0;
    Int lang_id = 0;
    /// The seas, and their top prizes under the same keys.
    Keyed<Sea> x_fishing_cfg;
    Keyed<Rewards> jp_award;
    std::vector<CatchMilestone> x_fishing_wt_prize;

    TABLE_RECORD(FishingFestival, des, x_fishing_itemtype, lang_id, x_fishing_cfg, jp_award,
                 x_fishing_wt_prize);
};

inline constexpr StagedTable<FishingFestival> kFishingFestival{"ActivityConf_900000339"};

/// What one cast takes from the bag. Seas count from 1.
std::optional<items::ItemAmount> baitPerCast(const FishingFestival& festival, Int sea);

/// The casts that `bait` pays in the sea, and the bait left after them.
std::optional<activities::TimesPaid> castsPaid(const FishingFestival& festival, Int sea, Int bait);

/// Null for a sea that does not exist.
const Rewards* topPrizesOf(const FishingFestival& festival, Int sea);

/// The positions of the milestones that may be claimed.
std::vector<Int> catchPrizesDue(const FishingFestival& festival, Int totalWeight, const IdSet& claimed = {});

}  // namespace rules::draws
