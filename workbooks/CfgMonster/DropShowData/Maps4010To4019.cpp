#include "CfgMonster/DropShowData/ItemSet.h"
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

/// Class 2: the first six maps have a monster for each of the twelve families; every map has a boss of mixed
/// families, and three of them a second, better one.
void addTwelveFamilies(DropSheet& sheet) {
    struct Stage {
        ServerDay gate;
        Int tier;
    };
    const std::vector<Stage> stages{{{3, 1}, 5}, {{3, 31}, 7}, {{4, 1}, 8}, {{5, 1}, 9}, {{6, 1}, 10}};

    for (const Numbered family : numbered(twelveFamilies())) {
        sheet.addVariants(
            4010 + family.step / 2, {200 + family.step % 2}, stages, [&](const Stage& stage) -> DropShow {
                return {.drop_show_item = oneFamilyLoot(family.id, stage.tier), .drop_rate = 10};
            });
    }

    const auto bossShown = [](Int tiersAhead) {
        return [=](const Stage& stage) -> DropShow {
            return {.drop_show_item = mixedFamiliesLoot(stage.tier + tiersAhead), .drop_rate = 10};
        };
    };
    for (const Int map : range(4010, 4019)) sheet.addVariants(map, {202}, stages, bossShown(1));
    for (const Int map : {4011, 4013, 4017}) sheet.addVariants(map, {203}, stages, bossShown(3));
}

/// Classes 5 and 6: a boss each for one of the sets, on the maps from 4010 to the last one given.
void addSetBosses(DropSheet& sheet, ItemSet set, Int lastMapOfClass5, Int lastMapOfClass6) {
    const auto class5 = [&](Int mergeCount, Int tier, Int ringTier, Int gear) -> DropShow {
        return {.merge_cnt = mergeCount,
                .req_days = 22,
                .drop_show_item = {set.piece(tier), ring(ringTier), weapon(gear) + kSecondVersion,
                                   armour(gear) + kSecondVersion, set.material(2), set.material(1)},
                .drop_rate = 10};
    };
    const auto class6 = [&](Int mergeCount, Int tier, Int gear) -> DropShow {
        return {.merge_cnt = mergeCount,
                .req_days = 22,
                .drop_show_item = {set.emblem(), set.piece(tier), ring(12), weapon(gear) + kSecondVersion,
                                   set.material(2)},
                .drop_rate = 10};
    };
    const auto add = [&](Int firstSerial, Int lastMap, std::vector<DropShow> variants) {
        if (set.number > 2) variants.erase(variants.begin());  // The last two sets come a merge later.
        for (const Int map : range(4010, lastMap)) {
            sheet.addVariants(map, {firstSerial + 10 * (set.number - 1)}, variants);
        }
    };
    add(500, lastMapOfClass5, {class5(5, 8, 11, 830), class5(6, 17, set.number == 4 ? 11 : 12, 910)});
    add(600, lastMapOfClass6, {class6(5, 14, 890), class6(6, 20, 930)});
}

}  // namespace

void addMaps4010To4019(DropSheet& sheet) {
    addTwelveFamilies(sheet);

    addSetBosses(sheet, lateSet(1), 4019, 4014);
    addSetBosses(sheet, lateSet(2), 4019, 4014);
    addSetBosses(sheet, lateSet(3), 4014, 4012);
    addSetBosses(sheet, lateSet(4), 4014, 4012);
}

}  // namespace workbooks::drops
