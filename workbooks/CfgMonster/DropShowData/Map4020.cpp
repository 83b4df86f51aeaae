/*
 * Builds one map's bosses in two ways. Serials 200 to 205 copy item lists from records already in
 * the sheet, so those monsters must be added before this runs. The bosses from 210 and from 220
 * get lists made afresh for each of four gates.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

// The map gathers the bosses of categories 23, 14 and 28.
void addMap4020(DropSheet& sheet) {
    // Only the item list is carried over: the source's gate is left behind, and the rate is set
    // here.
    const auto addCategory23Boss = [&](Int serial, Int monster, std::size_t variant) {
        sheet.add(
            4020, {serial},
            {.drop_show_item = sheet.editVariants(monster).at(variant).drop_show_item, .drop_rate = 10});
    };
    addCategory23Boss(200, 7140200, 0);
    addCategory23Boss(201, 7150200, 0);
    addCategory23Boss(202, 7160200, 0);
    addCategory23Boss(203, 7170200, 0);
    // The index counts from 0, so this boss copies its source's second variant.
    addCategory23Boss(204, 7190200, 1);
    addCategory23Boss(205, 7200200, 0);

    const std::vector<OutfitStage> category14{
        {{0, 1}, {770, 11, 19}}, {{4, 1}, {810, 11, 21}}, {{5, 1}, {830, 12, 22}}, {{6, 1}, {870, 12, 24}}};
    sheet.addVariants(4020, serials(210, 212), category14, [](const OutfitStage& stage) -> DropShow {
        return {.drop_show_item = category14Loot(stage.outfit), .drop_rate = 10};
    });

    const std::vector<Category28Stage> category28{
        {{0, 1}, 14, 11, 810}, {{4, 1}, 15, 12, 850}, {{5, 1}, 18, 12, 890}, {{6, 1}, 19, 12, 910}};
    // Slot 3 at the first gate gives serial 222 the loot of category28Loot(3, 14, 11, 810).
    for (const Int slot : range(1, 5)) {
        sheet.addVariants(4020, {219 + slot}, category28, [&](const Category28Stage& stage) -> DropShow {
            return {.drop_show_item = category28Loot(slot, stage.tier, stage.ringTier, stage.gear),
                    .drop_rate = 10};
        });
    }
}

}  // namespace workbooks::drops
