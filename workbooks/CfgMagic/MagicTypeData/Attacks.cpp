/*
 * Adds the attack skill 10001 with its 14 levels. The fields common to all levels stand in one
 * Skill, and the callback fills in those that depend on the level.
 */
#include "CfgMagic/MagicTypeData/SkillSheet.h"

namespace workbooks::skills {

void addAttacks(SkillSheet& sheet) {
    const Skill slash{.sort = 13,
                      .name = "破军剑法",
                      .power_addition = 1010000,
                      .cd_ms = 250,
                      .distance = 2,
                      .target_flag = bits({1, 2, 6, 7, 8}),
                      .client = 3,
                      .sound = 1401,
                      .ieffect = 100001,
                      .icon = icon("10001"),
                      .desc = "凝聚剑气挥出一击，对面前的敌人造成物理伤害。",
                      .all_power = 0,
                      .all_per_power = 0};
    // clang-format off
    const ByLevel rating{36, 73, 110, 147, 185, 223, 261, 300, 339, 379, 419, 459, 500, 542};
    // One value per level, as in rating; a further level needs an entry in both lists and a higher
    // count in the add call.
    const ByLevel damage{27, 55,  82, 110, 138, 167, 196, 225, 254, 284, 314, 345, 375, 406};
    // clang-format on
    sheet.add(10001, 14, slash, [&](Skill& skill, Int level) {
        skill.combat_power = rating[level];
        skill.power = skill.maxpower = damage[level];
        // Only the call for level 1 sets this flag; the calls for other levels leave the field
        // alone.
        if (level == 1) skill.flag = bits({12});
        // Reads the power assigned just above, so it must come after it. Level 1 reads
        // "造成100%物理攻击+27点伤害"; the 100% is fixed text.
        skill.spc_desc = fmt::format("造成100%物理攻击+{}点伤害", skill.power);
    });
}

}  // namespace workbooks::skills
