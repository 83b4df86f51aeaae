/*
 * Adds three monster skills, each from a Skill with the common fields. Two of them vary by level
 * through a callback that looks up a table, and the third has one level and needs no callback. The
 * descriptions are fixed, so the level values do not show in them.
 */
#include "CfgMagic/MagicTypeData/SkillSheet.h"

namespace workbooks::skills {

void addMonsterSkills(SkillSheet& sheet) {
    const Skill burning{.name = "灼烧",
                        .power = 1000,
                        .maxpower = 2,
                        .distance = 7,
                        .range = 2,
                        .flag = bits({12, 13}),
                        .client = 1,
                        .teffect = 500094,
                        .icon = icon("20001"),
                        .desc = "点燃范围内的敌人，使其持续受到灼烧伤害。",
                        .all_power = 0,
                        .all_per_power = 0};
    // Each pair is a first level and the value that holds from there on: 800 for levels 1 to 4,
    // 1000 for 5 to 9, and 1200 from 10 up to the last level, 30.
    const Since<> heat{{1, 800}, {5, 1000}, {10, 1200}};
    sheet.add(1000243, 30, burning, [&](Skill& skill, Int level) { skill.power_addition = heat[level]; });

    const Skill iceShield{.sort = 6,
                          .name = "寒冰护盾",
                          .cd_ms = 90000,
                          .flag = bits({7, 9, 10, 11, 18, 20}),
                          .target_flag = bits({0}),
                          .sound = 1403,
                          .icon = icon("87176"),
                          .desc = "怪物凝结寒冰护盾，攻击者有几率被冰冻5秒。",
                          .all_power = 0,
                          .all_per_power = 0};
    // Starts at 4000 and adds each step the given number of times: 4500, 5000, 5300, 5600, then
    // five steps of 200 up to 6600. The 2 + 2 + 5 steps and the start make exactly the 10 levels
    // added below.
    const auto strength = ByLevel::climbing(4000, {{500, 2}, {300, 2}, {200, 5}});
    // Listed value by value, one for each of the 10 levels; the last two are both 17.
    const ByLevel data{3, 6, 8, 11, 13, 14, 15, 16, 17, 17};
    sheet.add(1000244, 10, iceShield, [&](Skill& skill, Int level) {
        skill.power = strength[level];
        skill.data = data[level];
    });

    const Skill fireTrap{.sort = 25,
                         .name = "火焰陷阱",
                         .power = 1,
                         .maxpower = 1,
                         .data = 10450,
                         .data1 = 8,
                         .cd_ms = 60000,
                         .distance = 7,
                         .range = 3,
                         .width = 7,
                         .flag = bits({1, 7, 9, 12}),
                         .target_flag = bits({2, 3, 6, 7}),
                         .client = 2,
                         .icon = icon("20006"),
                         .desc = 0,
                         .all_power = 0,
                         .all_per_power = 0};
    // A single level, stored just as the fields above give it. Its desc is the number 0 instead of
    // a text.
    sheet.add(1000245, 1, fireTrap);
}

}  // namespace workbooks::skills
