#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

constexpr Int kSuit = 100;

/// The equipment stops improving at tier 15.
Int gearOf(Int tier) {
    return 610 + 20 * std::min<Int>(tier, 15);
}

DropShow lesserBoss(Int tier, Int ringTier) {
    return {
        .merge_cnt = 2,
        .drop_show_item = {suitPiece(kSuit, 3, tier), helmet(gearOf(tier) - 10), ring(ringTier), 60036741}};
}

DropShow greatBoss(Int tier, Int ringTier, ServerDay gate = {2, 1}) {
    return gatedAt(gate, {.drop_show_item = {suitPiece(kSuit, 1, tier), suitPiece(kSuit, 3, tier),
                                             weapon(gearOf(tier)), 60036741, 60036804, ring(ringTier)}});
}

/// The tier rises with every second lesser boss, and once more for the map's great boss.
void addCategory43(DropSheet& sheet) {
    const Rises ringTier{.from = 9, .by = 1, .at = {17000205, 17010203, 17020202}};
    const auto addMap = [&](Int map, const Ids& lesserBosses, Int firstTier) {
        for (const auto [step, serial] : numbered(lesserBosses)) {
            sheet.add(map, {serial}, lesserBoss(firstTier + step / 2, ringTier[monsterTypeId(map, serial)]));
        }
        sheet.add(map, {300},
                  greatBoss(firstTier + std::ssize(lesserBosses) / 2, ringTier[monsterTypeId(map, 300)]));
    };
    sheet.add(1700, serials(100, 103), lesserBoss(2, 9));
    addMap(1700, serials(200, 207), 2);
    addMap(1701, serials(200, 207), 6);
    addMap(1702, serials(201, 204), 10);
}

}  // namespace

// The nine maps that open with the fourth merge: three of category 43, one of 44 and five of 45.
void addCategories43To45(DropSheet& sheet) {
    addCategory43(sheet);

    sheet.addVariants(1703, {200},
                      {greatBoss(10, 11, {4, 1}), greatBoss(12, 12, {4, 22}), greatBoss(13, 12, {4, 43}),
                       greatBoss(14, 12, {5, 1}), greatBoss(15, 12, {6, 1})});

    for (const auto [step, map] : numbered(1704, 1708)) {
        sheet.add(map, {200}, lesserBoss(12 + step, 12));
        sheet.add(map, {201}, greatBoss(13 + step, 12));
    }

    sheet.repeatMaps(range(1700, 1708), 2900);
}

}  // namespace workbooks::drops
