#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

// One series in two blocks of map ids, a tier a map. A map's last boss drops the next map's items.
void addCategory53(DropSheet& sheet) {
    constexpr Int kSuit = 111;
    constexpr Int kTopTier = 50;
    const Rises talismanTier{.from = 14, .by = 1, .at = join({range(4, 25, 3), {29, 37}})};
    const Rises gear{.from = 630, .by = 20, .at = join({range(3, 25, 2), {28, 32, 36, 46}})};
    const auto shown = [&](Int tier) -> DropShow {
        return {.merge_cnt = 5,
                .drop_show_item = {suitPiece(kSuit, 1, tier), ring(9), talisman(talismanTier[tier]),
                                   weapon(gear[tier]), armour(gear[tier]), helmet(gear[tier] - 10)}};
    };

    for (const auto [step, map] : numbered(join({range(1720, 1750), range(1761, 1789)}))) {
        sheet.add(map, serials(200, 207), shown(std::min(step + 1, kTopTier)));
        sheet.add(map, {208}, shown(std::min(step + 2, kTopTier)));
    }
}

}  // namespace workbooks::drops
