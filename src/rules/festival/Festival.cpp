/*
 * Works out what a festival offers: the sub-activities open on a day, the packs that the server's
 * merge count puts on sale, and window pieces completed from defaults. Day spans come from
 * `openingDays` alone, so the list of open tabs follows the same limits.
 */
#include "rules/festival/Festival.h"

#include <algorithm>

namespace rules::festival {

ResourceTriple withDefaults(const ResourceTriple& piece, ResourceTriple defaults) {
    if (piece.image) defaults.image = piece.image;
    if (piece.size) defaults.size = piece.size;
    if (piece.offset) defaults.offset = piece.offset;
    return defaults;
}

bool opensFor(const Festival& festival, Int level) {
    return lowerGateMet(festival.open_level, level);
}

std::optional<FestivalDays> openingDays(const SubActivity& activity, Int festivalLength) {
    // A `start_day` of 0 and one of 1 both mean the first day.
    const Int first = std::max<Int>(activity.start_day, 1);
    if (first > festivalLength) return std::nullopt;
    // Compares with the days left after `first`, which avoids a sum that could overflow. In a
    // festival of 7 days with `first` 3, an `open_day` of 4 ends on day 6, while 5 or more ends
    // with the festival on day 7.
    const bool endsEarlier = activity.open_day > 0 && activity.open_day <= festivalLength - first;
    return FestivalDays{first, endsEarlier ? first + activity.open_day - 1 : festivalLength};
}

std::vector<const SubActivity*> openSubActivities(const Festival& festival, Int day, Int festivalLength) {
    std::vector<const SubActivity*> open;
    for (const SubActivity& activity : festival.modules) {
        const std::optional<FestivalDays> days = openingDays(activity, festivalLength);
        // The pointers lead into `festival.modules`, so they hold only while that festival lives
        // and its list is unchanged.
        if (days && days->first <= day && day <= days->last) open.push_back(&activity);
    }
    return open;
}

const Packs* packsFor(const SubActivity& activity, ServerAge age) {
    if (age.mergeCount < kFirstStageMergeCount) return nullptr;
    const Int stage = age.mergeCount - kFirstStageMergeCount + 1;
    // The size stands for the last stage's key, so the stages must be numbered from 1 without
    // gaps. With 2 stages, merge count 4 finds stage 1, and both 5 and 6 find stage 2.
    return activity.stageConf.find(std::min<Int>(stage, std::ssize(activity.stageConf)));
}

RechargeOffer offerOf(const SubActivity& activity, const Pack& pack) {
    return {activity.RechargeTypeID, pack.charge_idx};
}

std::optional<activities::Refusal> packRefusal(const Pack& pack, Int timesBought) {
    return activities::limitRefusal(pack.limit, timesBought);
}

}  // namespace rules::festival
