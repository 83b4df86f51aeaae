#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

// Five bosses, one for each slot of families 38 and 39.
void addCategory28(DropSheet& sheet) {
    // clang-format off
    // The gate, the tier, the ring and the weapon grade.
    const std::vector<Category28Stage> stages{
        {{2, 1},  8, 10, 690},
        {{2, 8}, 10, 10, 730},
        {{3, 1}, 12, 11, 770},
        {{3, 8}, 14, 11, 810},
        {{4, 1}, 16, 12, 850},
        {{5, 1}, 18, 12, 890},
        {{6, 1}, 19, 12, 910},
    };
    // clang-format on
    for (const Int slot : range(1, 5)) {
        sheet.addVariants(701, {100 + 100 * slot}, stages, [&](const Category28Stage& stage) -> DropShow {
            return {.drop_show_item = category28Loot(slot, stage.tier, stage.ringTier, stage.gear)};
        });
    }
    sheet.repeatMap(701, 2008);
}

}  // namespace workbooks::drops
