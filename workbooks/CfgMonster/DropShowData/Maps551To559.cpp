/*
 * Fills nine maps whose equipment improves in three different ways. On maps 551 to 556 it rises
 * from one pair of monsters to the next, on map 557 a single monster improves as the server ages,
 * and on maps 558 and 559 it changes at the fifth and sixth merges. The first two groups share one
 * item layout, and the third has its own.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

// Weapon and armour take the same grade; the last two items are the same for every outfit.
DropShow shown(Outfit outfit) {
    return {.drop_show_item = {ring(outfit.ringTier), talisman(outfit.talismanTier), weapon(outfit.gear),
                               armour(outfit.gear), 60100002, 60100001},
            .drop_rate = 0};
}

/// Two pairs of monsters a map, each pair a step above the one before.
void addMaps551To556(DropSheet& sheet) {
    // Each run is the number of pairs that stay on one tier, so the runs must add up to the twelve
    // pairs. Pair 5, the second on map 553, gets grade 170, ring 3 and talisman 6.
    const Steps ringTier{.from = 2, .by = 1, .runs = {3, 3, 3, 2, 1}};
    const Steps talismanTier{.from = 3, .by = 1, .runs = {2, 1, 2, 1, 2, 1, 2, 1}};
    const auto pairShown = [&](Int pair) {
        return shown({70 + 20 * pair, ringTier[pair], talismanTier[pair]});
    };

    for (const auto [step, map] : numbered(551, 556)) {
        sheet.add(map, {200, 201}, pairShown(2 * step));
        sheet.add(map, {202, 203}, pairShown(2 * step + 1));
    }
}

void addMap557(DropSheet& sheet) {
    // clang-format off
    // The gate, then the weapon grade, the ring and the talisman.
    const std::vector<OutfitStage> stages{
        {{0,  1}, {430,  6,  9}},
        {{0, 15}, {510,  7, 11}},
        {{1,  1}, {610,  9, 14}},
        {{1, 15}, {630,  9, 14}},
        {{2,  1}, {690, 10, 16}},
        {{2, 15}, {710, 10, 17}},
        {{3,  1}, {750, 10, 19}},
        {{3, 15}, {770, 10, 20}},
        {{4,  1}, {810, 11, 20}},
        {{5,  1}, {850, 12, 20}},
        {{6,  1}, {890, 12, 20}},
    };
    // clang-format on
    sheet.addVariants(557, {200}, stages, [](const OutfitStage& stage) { return shown(stage.outfit); });
}

// These maps show two lead items, 10000 apart, where the others show a ring. Serials 202 and 203
// of map 558 stay 20 grades and one talisman tier ahead of 200 and 201.
void addMaps558To559(DropSheet& sheet) {
    const auto fromMerge = [](Int mergeCount, Int lead, Int gear, Int talismanTier) -> DropShow {
        return {.merge_cnt = mergeCount,
                .drop_show_item = {lead, lead + 10000, weapon(gear), armour(gear), 4020120,
                                   talisman(talismanTier)},
                .drop_rate = 0};
    };
    sheet.addVariants(558, {200, 201}, {fromMerge(5, 110011004, 850, 23), fromMerge(6, 110011004, 890, 25)});
    sheet.addVariants(558, {202, 203}, {fromMerge(5, 110011004, 870, 24), fromMerge(6, 110011004, 910, 26)});
    sheet.addVariants(559, {200}, {fromMerge(5, 110011005, 890, 25), fromMerge(6, 110011005, 930, 28)});
}

}  // namespace

void addMaps551To559(DropSheet& sheet) {
    addMaps551To556(sheet);
    addMap557(sheet);
    addMaps558To559(sheet);
}

}  // namespace workbooks::drops
