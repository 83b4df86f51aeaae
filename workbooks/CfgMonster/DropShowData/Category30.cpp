/*
 * Builds maps 702 and 2009, where five guards and a lord change their lists as the server passes
 * each gate. The guards' table is applied to map 702 and copied to map 2009 before any lord is
 * added, so each map can then get a lord from its own table.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

// The tables fill these structs by position, so a row's numbers must keep the order of the fields;
// two swapped numbers would still compile.
struct GuardStage {
    ServerDay gate;
    Int suitTier;
    Int ringTier;
    Int gear;
    Int talismanTier;
};

// The helmet and the necklace use the grade as it stands, with nothing taken off.
DropShow guardShown(const GuardStage& stage) {
    return {.drop_show_item = {60053004, suitPiece(40, 1, stage.suitTier), suitPiece(40, 4, stage.suitTier),
                               ring(stage.ringTier), helmet(stage.gear), necklace(stage.gear),
                               suitPiece(8, 5, stage.talismanTier)},
            .drop_rate = 10};
}

struct LordStage {
    ServerDay gate;
    Int suitTier;
    Int weaponGrade;
    Int fifthSlotTier;
    Int ringTier;
    Int necklaceGrade;
};

DropShow lordShown(const LordStage& stage) {
    // The 1 is added to the finished item id of the slot 2 piece, not to its tier.
    return {.drop_show_item = {suitPiece(40, 1, stage.suitTier), suitPiece(40, 2, stage.suitTier) + 1,
                               weapon(stage.weaponGrade), 60053004, suitPiece(40, 5, stage.fifthSlotTier),
                               ring(stage.ringTier), necklace(stage.necklaceGrade)},
            .drop_rate = 10};
}

}  // namespace

// Five guards and their lord. The twin map has the same guards, and a lord that steps at other gates.
void addCategory30(DropSheet& sheet) {
    // clang-format off
    const std::vector<GuardStage> guards{
        {{2,  1},  5,  9, 640, 14},
        {{3,  1}, 10, 10, 740, 18},
        {{3, 29}, 12, 11, 780, 20},
        {{4,  1}, 12, 11, 780, 20},
        {{5,  1}, 14, 12, 820, 22},
        {{6,  1}, 16, 12, 860, 24},
    };
    const std::vector<LordStage> lord{
        {{2,  1},  9, 730,  5, 10, 720},
        {{3,  1}, 11, 810, 10, 11, 740},
        {{3, 29}, 13, 810, 11, 11, 800},
        {{4,  1}, 15, 850, 12, 12, 840},
        {{5,  1}, 17, 890, 14, 12, 880},
        {{6,  1}, 19, 930, 16, 12, 920},
    };
    // This lord reaches tier 13 at {2, 29}, ahead of the other, and at {3, 1} only the necklace
    // improves. From {4, 1} on the two tables agree.
    const std::vector<LordStage> twinLord{
        {{2,  1},  9, 730,  5, 10, 720},
        {{2, 15}, 11, 770,  5, 10, 720},
        {{2, 29}, 13, 810,  5, 10, 720},
        {{3,  1}, 13, 810,  5, 10, 740},
        {{3, 29}, 13, 810, 12, 11, 800},
        {{4,  1}, 15, 850, 12, 12, 840},
        {{5,  1}, 17, 890, 14, 12, 880},
        {{6,  1}, 19, 930, 16, 12, 920},
    };
    // clang-format on
    sheet.addVariants(702, range(200, 600, 100), guards, guardShown);
    sheet.repeatMap(702, 2009);

    // Serial 700 is left out of the guards' range, which covers 200 to 600 in hundreds.
    sheet.addVariants(702, {700}, lord, lordShown);
    sheet.addVariants(2009, {700}, twinLord, lordShown);
}

}  // namespace workbooks::drops
