#include "CfgMonster/DropShowData/Series.h"
#include "CfgMonster/DropShowData/Stages.h"

namespace workbooks::drops {
namespace {

DropShow shown(Int stage, Int ringItem, Int lastItem) {
    const Rises tier{.from = 1, .by = 1, .at = range(2, 47, 3)};
    const Int gear = stageGear(stage);
    return {
        .drop_show_item = {60032001, plainPiece(7, 1, tier[stage]), plainPiece(7, 2, tier[stage]), ringItem,
                           stageTalisman(stage), weapon(gear), armour(gear), helmet(gear - 10), lastItem},
        .drop_rate = 10};
}

}  // namespace

void addCategory3(DropSheet& sheet) {
    for (const auto [step, map] : numbered(753, 800)) {
        const Int stage = 1 + step;
        const Int essenceItem = map == 791 ? essence(16) : stageEssence(stage);
        sheet.add(map, serials(200, 203), shown(stage, stageRing(stage), essenceItem));
    }

    // These bosses already drop the next map's ring.
    sheet.edit(7910203).drop_show_item.set(3, ring(11));
    sheet.edit(7970202).drop_show_item.set(3, ring(12));
    sheet.edit(7970203).drop_show_item.set(3, ring(12));
}

// They are category 3's first two maps with a better ring, and a necklace in place of the essence.
void addMaps751And752(DropSheet& sheet) {
    for (const auto [step, map] : numbered(751, 752)) {
        const Int stage = 1 + step;
        sheet.add(map, serials(200, 203), shown(stage, ring(4), necklace(stageGear(stage) - 10)));
    }
}

}  // namespace workbooks::drops
