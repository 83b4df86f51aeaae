#include "CfgArena/Payouts.h"

#include "CfgArena/Grades.h"

namespace workbooks::arena {

std::vector<Rung> rungs() {
    // The factor leaps on entering the third and the fourth tier, and rises more slowly from the third on.
    const Ids factors = join({range(45, 70, 5), range(79, 85, 2), range(92, 120, 2)});

    std::vector<Rung> all;
    for (const Grade& grade : grades()) {
        all.push_back({grade.number, grade.name, grade.color, factors.at(all.size())});
    }
    for (Int place = kTopPlaces; place >= 1; --place) {
        all.push_back({kTopPlaceBase + place, topPlaceName(place), kTopPlaceColor, factors.at(all.size())});
    }
    return all;
}

FlatPrize participationPrize() {
    return {.prize_ids = {kCareerPoints, 60012003}, .prize_amouts = {5000, 1}};
}

}  // namespace workbooks::arena
