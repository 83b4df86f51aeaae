/*
 * Lists the drops shown for categories 5 and 6, which share one builder and differ in the values
 * of a struct. A map's place in its category gives a stage, and the stage gives suit tier, ring
 * and gear. Single rows are then edited by position in the item list, so the builder's item order
 * and those edits have to change together. Edits made before the maps are repeated reach the
 * twins; later ones do not.
 */
#include "CfgMonster/DropShowData/Series.h"
#include "CfgMonster/DropShowData/Stages.h"

namespace workbooks::drops {
namespace {

constexpr Int kTopGear = 990;
constexpr Int kTopSuitTier = 30;

/// What sets the two categories apart. Each of their maps holds a pack of four bosses and a leader.
struct Category {
    Ids maps;
    Int firstStage;
    Int suit;
    /// From this stage to the last plain one, the pack's suit improves only every third map.
    Int slowSince;
    /// By stage.
    Since<> packMaterial;
    Int leaderMaterial;
    Int commonMaterial;
};

// Past the last plain stage the leader is 20 above its stage's gear, up to the top grade. Up to
// there it has its own stage's gear below stage 46 and the next stage's from 46 on.
Int leaderGear(Int stage) {
    if (stage > kLastPlainStage) return std::min(stageGear(stage) + 20, kTopGear);
    return stageGear(stage < 46 ? stage : stage + 1);
}

void addMaps(DropSheet& sheet, const Category& category) {
    const Rises suitTier{.from = 2, .by = 1, .at = join({range(6, 48, 2), range(49, 54)})};

    for (const auto [step, map] : numbered(category.maps)) {
        const Int stage = std::min(category.firstStage + step, kLastStage);
        const Int tier = suitTier[stage];
        const bool slow = category.slowSince <= stage && stage <= kLastPlainStage;
        // In category 5, map 934 is stage 38: the pack counts from tier 16 at stage 32 and gets 16
        // + 6 / 3 = 18, while the stage's own tier is 19 and the leader's first piece has tier 20.
        const Int packTier = slow ? suitTier[category.slowSince] + (stage - category.slowSince) / 3 : tier;

        sheet.add(
            map, serials(200, 203),
            {.drop_show_item = {suitPiece(category.suit, 1, packTier), suitPiece(category.suit, 2, packTier),
                                stageRing(stage), helmet(stageGear(stage) - 10), category.packMaterial[stage],
                                category.commonMaterial},
             .drop_rate = 10});
        sheet.add(
            map, {204},
            {.drop_show_item = {category.leaderMaterial, weapon(leaderGear(stage)),
                                suitPiece(category.suit, 1, std::min(tier + 1, kTopSuitTier)),
                                stageRing(stage), category.commonMaterial, suitPiece(category.suit, 2, tier)},
             .drop_rate = 10});
    }
}

}  // namespace

void addCategory5(DropSheet& sheet) {
    const Category category{.maps = join({range(901, 950), range(1951, 1954)}),
                            .firstStage = 5,
                            .suit = 12,
                            .slowSince = 32,
                            .packMaterial = {{5, 60330002}},
                            .leaderMaterial = 60320004,
                            .commonMaterial = 60036003};
    addMaps(sheet, category);

    // Map 903 already drops the next map's ring.
    for (const Int monster : range(9030200, 9030203)) sheet.edit(monster).drop_show_item.set(2, ring(4));
    // Positions count from 0, and the ring is fourth in the leader's list but third in the pack's.
    sheet.edit(9030204).drop_show_item.set(3, ring(4));

    sheet.repeatMaps(category.maps, 2201);
    sheet.edit(9010204).drop_show_item.set(1, weapon(250));  // Its twin keeps grade 210.
}

void addCategory6(DropSheet& sheet) {
    const Category category{.maps = join({range(801, 850), range(1751, 1755)}),
                            .firstStage = 4,
                            .suit = 15,
                            .slowSince = 38,
                            .packMaterial = {{4, 60330001}, {49, 60330002}},
                            .leaderMaterial = 60340005,
                            .commonMaterial = 60036004};
    addMaps(sheet, category);
    // Map 826 is stage 29, where the builder gives the leader's first piece tier 14 + 1 = 15; tier
    // 16 would otherwise begin at map 827.
    sheet.edit(8260204).drop_show_item.set(2, suitPiece(category.suit, 1, 16));  // It comes a map early.

    sheet.repeatMaps(category.maps, 2101);
}

}  // namespace workbooks::drops
