#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

// The lists improve by half maps: a map's first four monsters show one list and its last four the next.
void addMaps1650To1675(DropSheet& sheet) {
    const Rises tier{.from = 4, .by = 1, .at = join({range(3, 33, 3), range(35, 51, 2)})};
    const Rises gear{.from = 70, .by = 20, .at = join({range(1, 26), range(28, 50, 2)})};

    const auto shown = [&](Int half) -> DropShow {
        const Int tierDigits = 10 * tier[half];
        const IntList ladderItems = ladder(half);  // It gives the ring and the talisman.
        // In family 35 the helmets are not those of the boss maps: 35032600 stands for 35031600.
        const Int helmetItem = helmet(gear[half] - 10) + (gear[half] > 600 ? 1000 : 0);
        return {.drop_show_item = {60205008, 99010000 + tierDigits, 99020000 + tierDigits,
                                   97010000 + tierDigits, 97020000 + tierDigits, ladderItems[0],
                                   ladderItems[1], weapon(gear[half]), armour(gear[half]), helmetItem}};
    };
    for (const auto [step, map] : numbered(1650, 1675)) {
        sheet.add(map, serials(300, 303), shown(2 * step));
        sheet.add(map, serials(304, 307), shown(2 * step + 1));
    }
}

}  // namespace workbooks::drops
