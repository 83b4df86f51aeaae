/*
 * Fills maps 1300 to 1342 with one list per map for serials 200 to 202, then copies the series to
 * three twin blocks.
 */
#include "CfgMonster/DropShowData/Series.h"
#include "CfgMonster/DropShowData/Stages.h"

namespace workbooks::drops {

void addCategory24(DropSheet& sheet) {
    constexpr Int kSuit = 23;
    const Ids maps = range(1300, 1342);
    // Both suit pieces share this tier: 1 on map 1300, 8 on map 1316 and 17 on map 1342.
    const Rises suitTier{
        .from = 1, .by = 1, .at = join({{1303}, range(1306, 1316, 2), range(1318, 1342, 3)})};
    const Since lastItem{{1300, 3021002}, {1306, 3072002}};

    for (const auto [step, map] : numbered(maps)) {
        const Int stage = 6 + step;
        const Int gear = stageGear(stage);
        sheet.add(map, serials(200, 202),
                  {.drop_show_item = {stageRing(stage), weapon(gear), helmet(gear - 10),
                                      suitPiece(kSuit, 1, suitTier[map]), suitPiece(kSuit, 2, suitTier[map]),
                                      lastItem[map]}});
    }
    for (const Int firstTwin : {2300, 2350, 2400}) sheet.repeatMaps(maps, firstTwin);
}

}  // namespace workbooks::drops
