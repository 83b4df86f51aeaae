/*
 * Turns a stage number into equipment, by counting how many listed stages it has reached.
 */
#include "CfgMonster/DropShowData/Stages.h"

#include "CfgMonster/DropShowData/Loot.h"

namespace workbooks::drops {

// This returns a bare grade, not an item: 130 at stage 1, 870 at 50, 910 at 51 and 990 at 55.
Int stageGear(Int stage) {
    // Stage 51 rises twice, as no stage has grade 890.
    const Rises grade{
        .from = 130, .by = 20, .at = join({range(2, 24), range(25, 49, 2), {50, 51}, range(51, kLastStage)})};
    return grade[stage];
}

// The tier stops at 12 from stage 46.
Int stageRing(Int stage) {
    const Rises tier{.from = 1, .by = 1, .at = {2, 5, 8, 11, 14, 18, 22, 28, 34, 40, 46}};
    return ring(tier[stage]);
}

// The tier stops at 23 from stage 48.
Int stageTalisman(Int stage) {
    const Rises tier{.from = 5, .by = 1, .at = join({range(2, 10, 4), range(14, 29, 3), range(32, 48, 2)})};
    return talisman(tier[stage]);
}

// The rank stops at 17 from stage 39.
Int stageEssence(Int stage) {
    const Rises rank{.from = 2, .by = 1, .at = {4, 7, 9, 12, 14, 17, 19, 22, 24, 27, 29, 32, 34, 37, 39}};
    return essence(rank[stage]);
}

}  // namespace workbooks::drops
