#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

// Ten plain monsters, five elites and a boss a map. The suit rises with every map; the equipment
// rises by rungs of 20 and stops at the last.
void addCategory38(DropSheet& sheet) {
    constexpr Int kSuit = 85;
    const auto gearOf = [](Int rung) { return std::min<Int>(610 + 20 * rung, 990); };
    // A map's plain monsters span the rungs up to the next map's, so the list runs a map past the end.
    const Ids rungs = join({{0, 2, 3, 5, 6}, range(8, 22)});

    for (const auto [step, map] : numbered(4050, 4068)) {
        const Int tier = 3 + step;
        const auto plain = [&](Int rung) -> DropShow {
            return {
                .drop_show_item = {suitPiece(kSuit, 3, tier), helmet(gearOf(rung) - 10), 60701002, 60700001},
                .drop_rate = 10};
        };
        sheet.add(map, serials(200, 204), plain(rungs[step]));
        sheet.add(map, serials(205, 209), plain(rungs[step + 1] - 1));

        const Int eliteGear = gearOf(rungs[step] + 1);
        sheet.add(map, serials(300, 304),
                  {.drop_show_item = {suitPiece(kSuit, 1, tier + 1), weapon(eliteGear), 60701002,
                                      suitPiece(kSuit, 3, tier), helmet(eliteGear - 10), 60700001},
                   .drop_rate = 10});

        const Int bossGear = gearOf(rungs[step + 1] + 1);  // As the next map's elites.
        sheet.add(
            map, {400},
            {.drop_show_item = {suitPiece(kSuit, 1, tier + 2), weapon(bossGear), 60702001,
                                suitPiece(kSuit, 3, tier + 2), helmet(bossGear - 10), 60701002, 60700001},
             .drop_rate = 10});
    }
}

}  // namespace workbooks::drops
