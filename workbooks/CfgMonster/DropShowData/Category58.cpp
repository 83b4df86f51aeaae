/*
 * Writes maps 730 to 734 and copies them to 2020 to 2024. Map 730 has two monsters whose lists
 * change with the server's merge count and day; on the other four maps each monster has a single
 * list, worked out from one grade per map.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

void addMap730(DropSheet& sheet) {
    const auto shown = [](Int item, Int gear, ServerDay gate) -> DropShow {
        return gatedAt(gate, {.drop_show_item = {60216007, item, 113310060, 113310050, weapon(gear), 60021091,
                                                 helmet(gear - 10)},
                              .drop_rate = 10});
    };
    // The second list, shown from merge count 6 and day 22, differs only in its equipment, which
    // is 20 grades up.
    sheet.addVariants(730, {200}, {shown(113390040, 890, {0, 1}), shown(113390040, 910, {6, 22})});
    sheet.addVariants(730, {300}, {shown(113390050, 910, {0, 1}), shown(113390050, 930, {6, 22})});
}

}  // namespace

// After the first map, each has three groups of monsters and a boss, and starts where the last boss left off.
void addCategory58(DropSheet& sheet) {
    addMap730(sheet);

    const auto plain = [](Int gear) -> DropShow {
        return {.drop_show_item = {60216007, 113310040, helmet(gear), 60021091}, .drop_rate = 10};
    };
    const Since bossItem{{731, 113310040}, {733, 113310050}};
    for (const auto [step, map] : numbered(731, 734)) {
        // Map 731 starts at 720; its boss shows helmet 780, which is also the first helmet of map
        // 732.
        const Int gear = 720 + 60 * step;
        sheet.add(map, serials(200, 201), plain(gear));
        sheet.add(map, serials(202, 205), plain(gear + 20));
        sheet.add(map, serials(206, 209), plain(gear + 40));
        sheet.add(map, {300},
                  {.drop_show_item = {60216007, bossItem[map], weapon(gear + 70), helmet(gear + 60),
                                      bossItem[map] - 10, 60021091},
                   .drop_rate = 10});
    }

    sheet.repeatMaps(range(730, 734), 2020);
}

}  // namespace workbooks::drops
