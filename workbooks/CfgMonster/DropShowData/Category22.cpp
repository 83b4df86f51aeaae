/*
 * Gives the single boss of each map from 951 to 995 a list drawn wholly from its stage, which runs
 * from 4 to 48.
 */
#include "CfgMonster/DropShowData/Series.h"
#include "CfgMonster/DropShowData/Stages.h"

namespace workbooks::drops {

void addCategory22(DropSheet& sheet) {
    for (const auto [step, map] : numbered(951, 995)) {
        const Int stage = 4 + step;
        const Int gear = stageGear(stage);
        sheet.add(map, {200},
                  {.drop_show_item = {60205001, stageRing(stage), stageTalisman(stage), weapon(gear),
                                      helmet(gear - 10), stageEssence(stage)}});
    }
}

}  // namespace workbooks::drops
