#pragma once

#include "handwritten/activities/Materials.h"
#include "rules/draws/PaidDraw.h"

namespace workbooks::activities {

using namespace rules::draws;
using items::kBoundDiamonds;

/// An item in one or several counts, each of which weighs `weightOfOne` divided by the count.
struct Lots {
    Int item;
    Ratio weightOfOne;
    Ids counts = {1};
};

Pool poolOf(const std::vector<Lots>& kinds);

/// The same pool with every win announced, or with none.
Pool announced(Pool pool, bool rumor = true);

/// The prizes of a milestone list: its own for each of the first, then two in turn.
struct MilestonePrizes {
    Ids first;
    Ids thenInTurn;

    Int operator[](Int step) const {
        const Int later = step - std::ssize(first);
        return later < 0 ? first[step] : thenInTurn.at(later % 2);
    }
};

/// One item at each threshold, for a record of a threshold and a reward list.
template <class Milestone>
std::vector<Milestone> milestonesAt(const Ids& thresholds, const MilestonePrizes& prizes) {
    std::vector<Milestone> milestones;
    for (const auto [step, threshold] : numbered(thresholds)) {
        milestones.push_back({threshold, oneOfEach({prizes[step]})});
    }
    return milestones;
}

}  // namespace workbooks::activities
