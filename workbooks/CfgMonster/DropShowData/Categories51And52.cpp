/*
 * Lists the drops shown for category 51, whose 25 maps follow formulas, and for the one boss of
 * category 52, whose list has three gated variants. Both use the same suit, and both are copied to
 * the twins once their rows are complete.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

constexpr Int kSuit = 112;

/// A map's first two bosses drop what the map before ended with, and its last boss what the next begins with.
void addCategory51(DropSheet& sheet) {
    // Fifteen rises of 20 take the gear from 690 to 990, reached at map 1917. It stays there, so
    // looking up map + 1 for map 1924 still gives 990.
    const Rises gear{.from = 690, .by = 20, .at = join({range(1901, 1913), {1915, 1917}})};
    const Rises ringTier{.from = 9, .by = 1, .at = {1901, 1904, 1907}};
    // The tier rises twice a map up to tier 14, then once a map.
    const auto tierOf = [](Int halfMaps) {
        // Past 14 half maps the second term is the smaller: 14 and 15 both give 14, and 16 gives
        // 15. The lower bound turns the 0 of map 1900 into tier 1, and the upper one holds the
        // last maps at 30.
        return std::clamp<Int>(std::min(halfMaps, 7 + halfMaps / 2), 1, 30);
    };
    const auto lesserBoss = [&](Int map, Int tier, Int ringItem) -> DropShow {
        return {.merge_cnt = 5,
                .drop_show_item = {plainPiece(kSuit, 1, tier), plainPiece(kSuit, 2, tier),
                                   helmet(gear[map] - 10), ringItem}};
    };

    for (const auto [step, map] : numbered(1900, 1924)) {
        const Int nextRing = ring(ringTier[map + 1]);
        sheet.add(map, {200, 201}, lesserBoss(map, tierOf(2 * step), ring(ringTier[map])));
        sheet.add(map, {202, 203}, lesserBoss(map, tierOf(2 * step + 1), nextRing));

        // The next map starts from this same value. Map 1901 shows tiers 2, 3 and 4, and map 1902
        // begins with 4 again.
        const Int tier = tierOf(2 * step + 2);
        sheet.add(map, {204},
                  {.merge_cnt = 5,
                   .drop_show_item = {60216003, plainPiece(kSuit, 1, tier), plainPiece(kSuit, 2, tier),
                                      plainPiece(kSuit, 3, tier), plainPiece(kSuit, 4, tier),
                                      weapon(gear[map + 1]), helmet(gear[map + 1] - 10), nextRing}});
    }
}

void addCategory52(DropSheet& sheet) {
    const auto shown = [](ServerDay gate, Int tier, Int gear) -> DropShow {
        return gatedAt(gate,
                       {.drop_show_item = {60216003, plainPiece(kSuit, 1, tier), plainPiece(kSuit, 2, tier),
                                           weapon(gear), helmet(gear - 10), ring(12)}});
    };
    sheet.addVariants(1949, {200}, {shown({5, 1}, 10, 870), shown({5, 31}, 12, 890), shown({6, 1}, 13, 910)});
}

}  // namespace

void addCategories51And52(DropSheet& sheet) {
    addCategory51(sheet);
    addCategory52(sheet);

    sheet.repeatMaps(range(1900, 1924), 3000);
    sheet.repeatMap(1949, 3049);
}

}  // namespace workbooks::drops
