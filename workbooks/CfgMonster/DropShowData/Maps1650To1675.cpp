#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

// The lists improve by half maps: a map's first four monsters show one list and its last four the next.
void addMaps1650To1675(DropSheet& sheet) {
    const Rises tier{.from = 4, .by = 1, .at = join({range(3, 33, 3), range(35, 51, 2)})};
    const Rises gear{.from = 70, .by = 20, .at = join({range(1, 26), range(28, 50, 2)})};

    const auto shown = [&](Int half) -> DropShow {
        const IntList ladderItems = ladder(half);  // It gives the ring and the talisman.
        const Int helmetItem = helmet(gear[half] - 10) + (gear[half] > 600 ? kSecondVersion : 0);
        return {.drop_show_item = {60205008, plainPiece(99, 1, tier[half]), plainPiece(99, 2, tier[half]),
                                   plainPiece(97, 1, tier[half]), plainPiece(97, 2, tier[half]),
                                   ladderItems[0], ladderItems[1], weapon(gear[half]), armour(gear[half]),
                                   helmetItem}};
    };
    for (const auto [step, map] : numbered(1650, 1675)) {
        sheet.add(map, serials(300, 303), shown(2 * step));
        sheet.add(map, serials(304, 307), shown(2 * step + 1));
    }
}

}  // namespace workbooks::drops
