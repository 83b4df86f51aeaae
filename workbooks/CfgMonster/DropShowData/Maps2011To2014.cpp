#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

// One boss a map. They share their equipment, and each has two items of its own.
void addMaps2011To2014(DropSheet& sheet) {
    // clang-format off
    // The gate, then the weapon grade, the ring and the talisman.
    const std::vector<OutfitStage> stages{
        {{3,  1}, {790, 11, 20}},
        {{3, 16}, {810, 12, 22}},
        {{3, 31}, {830, 12, 23}},
        {{4,  1}, {850, 12, 24}},
        {{5,  1}, {890, 12, 25}},
        {{6,  1}, {930, 12, 27}},
    };
    // clang-format on
    const auto shownWith = [](Int lead, Int second) {
        return [=](const OutfitStage& stage) -> DropShow {
            const auto [gear, ringTier, talismanTier] = stage.outfit;
            return {.drop_show_item = {lead, weapon(gear), helmet(gear - 10), second, ring(ringTier),
                                       talisman(talismanTier)},
                    .drop_rate = 10};
        };
    };
    sheet.addVariants(2011, {200}, stages, shownWith(84000040, 84000030));
    sheet.addVariants(2012, {200}, stages, shownWith(82040400, 82040300));
    sheet.addVariants(2013, {200}, stages, shownWith(42040010, 60054004));

    const std::vector fromFifthMerge(stages.end() - 2, stages.end());
    sheet.addVariants(2014, {200}, fromFifthMerge, shownWith(113190040, 113110040));
}

}  // namespace workbooks::drops
