#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

// One series in two blocks of map ids: map 1600 follows map 1399.
void addCategory27(DropSheet& sheet) {
    const Ids upgrades = join({range(1352, 1388, 3), {1394, 1601}, range(1606, 1624, 6)});
    const Rises tier{.from = 1, .by = 1, .at = upgrades};
    const Rises gear{.from = 510, .by = 20, .at = join({{1354, 1357}, upgrades})};
    const Rises ringTier{.from = 7, .by = 1, .at = {1354, 1363, 1372, 1381, 1391}};

    for (const Int map : join({range(1350, 1399), range(1600, 1624)})) {
        sheet.add(map, serials(200, 204),
                  {.merge_cnt = 2,
                   .drop_show_item = {5010010, plainPiece(38, 1, tier[map]), plainPiece(39, 1, tier[map]),
                                      ring(ringTier[map]), weapon(gear[map]), helmet(gear[map] - 10)}});
    }

    sheet.repeatMaps(range(1350, 1399), 2650);
    sheet.repeatMaps(range(1600, 1624), 2800);
    // The twins reach the best ring a map sooner.
    for (const Int monster : range(26900200, 26900204)) sheet.edit(monster).drop_show_item.set(3, ring(12));
}

}  // namespace workbooks::drops
