/*
 * Adds two passive mount skills whose power climbs with the level. Each callback sets the power
 * first and then writes it into the description, together with the duration from data1, so the
 * text follows the numbers.
 */
#include "CfgMagic/MagicTypeData/SkillSheet.h"

namespace workbooks::skills {

// Each has as many levels as the skin that grants it.
void addMountSkills(SkillSheet& sheet) {
    const Skill poison{.sort = 1202,
                       .name = "毒焰蚀骨",
                       .data1 = 5,
                       .cd_ms = 10000,
                       .flag = kPassive,
                       .icon = icon("87050")};
    // Level 1 has 2000, level 10 has 11000 and level 30 has 21000. The 9 + 20 steps must stay one
    // fewer than the 30 levels added below.
    const auto damage = ByLevel::climbing(2000, {{1000, 9}, {500, 20}});
    sheet.add(87050, 30, poison, [&](Skill& skill, Int level) {
        skill.power = damage[level];
        skill.desc =
            fmt::format("攻击时有几率使目标身中毒焰，每秒受到{}点伤害，持续{}秒。", skill.power, skill.data1);
    });

    const Skill shield{.sort = 1400,
                       .name = "青龙护体",
                       .data1 = 6,
                       .cd_ms = 30000,
                       .flag = kPassive,
                       .target_flag = bits({0}),
                       .icon = icon("95001")};
    // Nine equal steps lead from 50000 to 275000 at level 10.
    const auto absorbed = ByLevel::climbing(50000, {{25000, 9}});
    sheet.add(95001, 10, shield, [&](Skill& skill, Int level) {
        skill.power = absorbed[level];
        skill.desc =
            fmt::format("受到伤害时有几率唤出青龙护盾，吸收{}点伤害，持续{}秒。", skill.power, skill.data1);
    });
}

}  // namespace workbooks::skills
