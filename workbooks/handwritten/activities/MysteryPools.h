#pragma once

#include "handwritten/activities/Prizes.h"
#include "rules/activities/MysteryShop.h"

namespace workbooks::activities {

/// Items whose bundles each weigh `weightOfOne` divided by their units.
struct GoodsKinds {
    Ids items;
    Int weightOfOne;
};

/// Every item in bundles of 10, 16 and 20 units.
MysteryPool inThreeSizes(Int unitPrice, const std::vector<GoodsKinds>& kinds);

MysteryShop mysteryShop(const std::vector<MysteryPool>& pools);

}  // namespace workbooks::activities
