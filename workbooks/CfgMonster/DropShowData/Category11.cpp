/*
 * Fills the drop lists of maps 851 to 888, where serials 201 to 203 share a pack list and serial
 * 204 has the leader's. Each map number becomes a stage, which picks rings and equipment until
 * rules based on the map itself take over near the end. Once every map is filled, the series is
 * copied to two twin blocks.
 */
#include "CfgMonster/DropShowData/Series.h"
#include "CfgMonster/DropShowData/Stages.h"

namespace workbooks::drops {
namespace {

constexpr Int kSuit = 22;

// Map 851 is stage 12 and map 880 is stage 41.
Int stageOf(Int map) {
    return 12 + (map - 851);
}

/// After map 880 the equipment leaves the stages and improves on every map.
Int gearOf(Int map) {
    return map <= 880 ? stageGear(stageOf(map)) : 790 + 20 * (map - 881);
}

/// The best ring comes with map 882, whatever the stage.
Int ringOn(Int map, Int stage) {
    return map < 882 ? stageRing(stage) : ring(12);
}

DropShow packDrops(Int map) {
    // Map 861 rises twice, past tier 11.
    const Rises suitTier{
        .from = 1,
        .by = 1,
        .at = join({range(852, 861), range(861, 869), range(871, 880, 3), {881}, range(883, 887)})};
    const Int suit = suitPiece(kSuit, 1, suitTier[map]);
    const Int ringItem = ringOn(map, stageOf(map));
    const Int grade = gearOf(map) - 10;

    return {.drop_show_item =
                map == 851 ? IntList{60640002, suit, suitPiece(kSuit, 2, 1), ringItem, helmet(grade),
                                     necklace(grade)}
                           : IntList{60640002, suit, ringItem, helmet(grade), necklace(grade), 60100002},
            .drop_rate = 10};
}

DropShow leaderDrops(Int map) {
    const Rises suitTier{
        .from = 3, .by = 1, .at = join({range(852, 868), range(870, 879, 3), {881, 882}, range(884, 887)})};
    // Slot 2 trails slot 1 by this many tiers: map 855 gives tiers 7 and 5, while map 888 gives 30
    // for both.
    const Since secondPieceLag{{851, 2}, {861, 1}, {888, 0}};

    return {.drop_show_item = {60091004, suitPiece(kSuit, 1, suitTier[map]),
                               weapon(gearOf(map < 861 ? map : map + 1)), ringOn(map, stageOf(map) + 1),
                               suitPiece(kSuit, 2, suitTier[map] - secondPieceLag[map]), 60100002},
            .drop_rate = 10};
}

}  // namespace

void addCategory11(DropSheet& sheet) {
    for (const Int map : range(851, 888)) {
        sheet.add(map, serials(201, 203), packDrops(map));
        sheet.add(map, {204}, leaderDrops(map));
    }
    // Each half has 19 maps, so the twins are 2041 to 2059 and 2160 to 2178.
    sheet.repeatMaps(range(851, 869), 2041);
    sheet.repeatMaps(range(870, 888), 2160);
}

}  // namespace workbooks::drops
