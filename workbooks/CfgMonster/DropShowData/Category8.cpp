#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

// The equipment follows the realm that a map asks for. The first four maps skip a realm each, and their last
// two bosses drop the skipped one's.
void addCategory8(DropSheet& sheet) {
    const Ids realms = join({{3, 5, 7, 9}, range(11, 19), {19}});  // Map 245 drops no better than 244.

    for (const auto [step, map] : numbered(232, 245)) {
        const auto shown = [step = step](Int realm) -> DropShow {
            return {
                .drop_show_item = {ring(2 + realm / 3), suitPiece(7, 1, 2 + step), suitPiece(7, 3, 2 + step),
                                   weapon(70 + 20 * realm), helmet(60 + 20 * realm), 60032005},
                .drop_rate = 10};
        };
        sheet.add(map, {200, 201}, shown(realms[step]));
        sheet.add(map, {202, 203}, shown(realms[step] + (map <= 235 ? 1 : 0)));
    }
}

}  // namespace workbooks::drops
