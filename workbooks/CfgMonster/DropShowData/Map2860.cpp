#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

void addMap2860(DropSheet& sheet) {
    const auto add = [&](const Ids& monsters, const IntList& items) {
        sheet.add(2860, monsters, {.drop_show_item = items, .drop_rate = 10});
    };

    for (const auto [step, gear] : numbered({470, 570, 650, 690})) {
        add({200 + step}, {60032101, weapon(gear), armour(gear), helmet(gear - 10), ring(7 + step),
                           talisman(10 + 2 * step)});
    }
    add(serials(210, 212),
        {9031010, 9061010, weapon(670), armour(670), ring(10), 60037014, 60032006, talisman(16)});
    for (const auto [step, serial] : numbered(220, 224)) {
        add({serial},
            {5050010, 38010100 + 10000 * step, 39010100 + 10000 * step, ring(10), weapon(690), helmet(680)});
    }
}

}  // namespace workbooks::drops
