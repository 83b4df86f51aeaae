/*
 * Adds the passive skills, whose descriptions show a percentage worked out from a climbing table.
 * The number of steps in each table is one less than the number of levels, so the two change
 * together.
 */
#include "CfgMagic/MagicTypeData/SkillSheet.h"

namespace workbooks::skills {
namespace {

void addParalysisImmunity(SkillSheet& sheet) {
    const Skill immunity{
        .sort = 1400, .name = "钢躯不败", .cd_ms = 10000, .flag = kPassive, .target_flag = bits({0})};
    // Runs from 400 at level 1 to 1615 at level 26. Divided by 50 for the text, that is 8% to
    // 32.3%.
    const auto power = ByLevel::climbing(400, {{100, 2}, {80, 3}, {60, 5}, {40, 5}, {30, 5}, {25, 5}});
    sheet.add(87070, 26, immunity, [&](Skill& skill, Int level) {
        skill.power = power[level];
        skill.desc = fmt::format("身躯坚如钢铁，麻痹免疫提升{}%。", decimal(skill.power, 50));
    });
}

// It grows no more after level 50.
void addLifeSteal(SkillSheet& sheet, Int type) {
    const Skill lifeSteal{.sort = 1202, .name = "嗜血狂潮", .power = 10000, .cd_ms = 10000, .flag = kPassive};
    // Tenths of a percent: 40 shows as 4% at level 1, and 390 as 39% from level 50. The closing 49
    // steps of 0 carry the table on to level 99. These numbers go into the description only; power
    // stays at 10000.
    const auto perMille =
        ByLevel::climbing(40, {{30, 1}, {20, 3}, {15, 5}, {10, 5}, {8, 5}, {6, 5}, {5, 5}, {2, 20}, {0, 49}});
    sheet.add(type, 99, lifeSteal, [&](Skill& skill, Int level) {
        skill.desc = fmt::format("激发嗜血本能，吸血效果提升{}%。", decimal(perMille[level], 10));
    });
}

// It grows no more after level 50.
void addExtraDamage(SkillSheet& sheet, Int type) {
    const Skill extraDamage{.sort = 1257, .name = "摧锋之力", .all_power = 0, .all_per_power = 0};
    // Here the table does set the power, and 25 units make one percent: 150 reads 6% at level 1,
    // and 990 reads 39.6% from level 50.
    const auto power = ByLevel::climbing(
        150, {{75, 2}, {50, 5}, {25, 5}, {20, 5}, {15, 5}, {10, 7}, {5, 10}, {2, 10}, {0, 49}});
    sheet.add(type, 99, extraDamage, [&](Skill& skill, Int level) {
        skill.power = power[level];
        skill.desc = fmt::format("攻击时附加{}%的额外伤害。", decimal(skill.power, 25));
    });
}

}  // namespace

void addPassives(SkillSheet& sheet) {
    addParalysisImmunity(sheet);
    // Both ids of a pair get identical rows, so a change to the shared function reaches both.
    for (const Int twin : {87080, 87081}) addLifeSteal(sheet, twin);
    for (const Int twin : {87090, 87091}) addExtraDamage(sheet, twin);
}

}  // namespace workbooks::skills
