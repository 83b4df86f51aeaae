#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

constexpr Int kSuit = 58;

Int gearOf(Int tier) {
    return 590 + 20 * tier;
}

DropShow shown(IntList items, ServerDay gate = {3, 1}) {
    return gatedAt(gate, {.drop_show_item = items, .drop_rate = 10});
}

DropShow lesserBoss(Int tier, Int ringTier) {
    return shown({60036723, suitPiece(kSuit, 1, tier), suitPiece(kSuit, 2, tier), helmet(gearOf(tier) - 10),
                  necklace(gearOf(tier) - 10), ring(ringTier)});
}

DropShow greatBoss(Int tier, Int gear, Int ringTier) {
    return shown({60036723, suitPiece(kSuit, 1, tier), weapon(gear), 60037020, 60037021, helmet(gear - 10),
                  ring(ringTier)});
}

DropShow loneBoss(ServerDay gate, Int tier, Int ringTier) {
    return shown({60036723, suitPiece(kSuit, 1, tier), weapon(gearOf(tier)), helmet(gearOf(tier) - 10),
                  60037021, ring(ringTier)},
                 gate);
}

}  // namespace

// Category 34 has three maps; category 35 is the map after them, whose one boss improves with the server's
// age.
void addCategories34And35(DropSheet& sheet) {
    for (const Int map : {1500, 1501}) sheet.add(map, serials(101, 104), lesserBoss(1, 8));

    // The tier rises with every second boss and the ring with every sixth, on from map to map.
    const Steps ringTier{.from = 8, .by = 1, .runs = {3, 6, 6, 6, 3}};
    Int place = 0;
    for (const Int map : range(1500, 1502)) {
        for (const Int serial : serials(200, 207)) {
            sheet.add(map, {serial}, lesserBoss(1 + place / 2, ringTier[place]));
            ++place;
        }
    }

    sheet.add(1500, {300}, greatBoss(5, 690, 9));
    sheet.add(1500, {400}, greatBoss(5, 690, 10));
    sheet.add(1501, {300}, greatBoss(9, 770, 11));
    sheet.add(1502, {300}, greatBoss(13, 830, 12));

    sheet.addVariants(1503, {200},
                      {loneBoss({3, 1}, 9, 11), loneBoss({3, 15}, 11, 11), loneBoss({3, 36}, 12, 12),
                       loneBoss({4, 1}, 13, 12), loneBoss({5, 1}, 14, 12), loneBoss({6, 1}, 16, 12)});

    sheet.repeatMaps(range(1500, 1503), 2750);
}

}  // namespace workbooks::drops
