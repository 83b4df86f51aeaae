/*
 * Writes eight combat skills to the skill sheet. Each function puts the columns that all levels
 * share into one Skill, and its callback then sets the level's numbers and builds the description
 * from them. The callbacks capture their tables by reference, which holds because SkillSheet::add
 * runs them before it returns and does not keep them. A table has to cover every level up to the
 * count passed to add.
 */
#include "CfgMagic/MagicTypeData/SkillSheet.h"
#include "common/Markup.h"

namespace workbooks::skills {
namespace {

// The percent sign is added before colouring, so number and sign share one colour. The number
// comes in already formatted.
std::string greenPercent(const std::string& percent) {
    return colored("#66ff00", percent + "%");
}

void addParalysisWard(SkillSheet& sheet) {
    const Skill ward{.sort = 1400,
                     .name = "钢躯不败",
                     .cd_ms = 30000,
                     .flag = kPassive,
                     .target_flag = bits({0}),
                     .icon = icon("gqbb")};
    // clang-format off
    const ByLevel power {510, 590, 670, 760, 860, 970, 1090, 1220, 1350, 1500, 1650, 1820, 1990, 2170, 2360};
    // Durations in tenths of a second, one for each of the 15 levels: 52 reads as 5.2 seconds and
    // 236 as 23.6. They reach the row only through the description, so a change here leaves the
    // stored power as it is.
    const ByLevel tenths{ 52,  59,  67,  76,  86,  97,  109,  122,  136,  150,  166,  182,  199,  217,  236};
    // clang-format on
    sheet.add(70001, 15, ward, [&](Skill& skill, Int level) {
        skill.power = power[level];
        skill.desc =
            fmt::format("受到伤害时有几率解除麻痹，并在{}秒内免疫麻痹。", decimal(tenths[level], 10));
    });
}

void addLifeStealWard(SkillSheet& sheet) {
    const Skill ward{
        .sort = 1400, .name = "禁血罡罩", .cd_ms = 30000, .flag = kPassive, .icon = icon("jxgz")};
    // clang-format off
    const ByLevel power {150, 200, 250, 300, 360, 410, 470, 530, 590, 650, 710, 770, 830, 890, 950};
    // Tenths of a second again, from 4.5 seconds at level 1 to 13.5 at level 15, and used in the
    // text alone.
    const ByLevel tenths{ 45,  50,  56,  62,  68,  74,  80,  86,  93, 100, 107, 114, 121, 128, 135};
    // clang-format on
    sheet.add(80001, 15, ward, [&](Skill& skill, Int level) {
        skill.power = power[level];
        skill.desc =
            fmt::format("受到伤害时有几率张开罡罩，{}秒内免疫对手的吸血。", decimal(tenths[level], 10));
    });
}

void addGuardianStones(SkillSheet& sheet) {
    const Skill stones{.sort = 49,
                       .name = "武魂庇护",
                       .data = 9990002,
                       .data1 = 8,
                       .cd_ms = 60000,
                       .flag = bits({1, 3, 22}),
                       .target_flag = bits({0, 2, 6}),
                       .seffect = 500086,
                       .icon = icon("whbh")};
    // A start value and 25 steps make the 26 levels. Power is in hundredths of a percent and runs
    // from 2100 to 5600, which the text shows as 21% and 56%.
    const auto power = ByLevel::climbing(2100, {{140, 25}});
    // Goes from 40 to 90 in steps of 2, shown as 4% to 9%. Only the description uses it.
    const auto recoveryPerMille = ByLevel::climbing(40, {{2, 25}});
    sheet.add(87100, 26, stones, [&](Skill& skill, Int level) {
        // Set before the description is formatted, because the text reads the number back from the
        // skill and so cannot differ from the stored column.
        skill.power = power[level];
        skill.desc = fmt::format(
            "召唤5块守护灵石，自身受到的伤害降低{}%，"
            "守护范围内的自己与友方每秒恢复{}%最大生命，持续{}秒。",
            decimal(skill.power, 100), decimal(recoveryPerMille[level], 10), skill.data1);
    });
}

void addProtectiveField(SkillSheet& sheet) {
    const Skill field{.name = "武魂领域",
                      .power = 4,
                      .maxpower = 500,
                      .cd_ms = 60000,
                      .flag = bits({0, 22}),
                      .target_flag = bits({0, 2, 6}),
                      .ieffect = 500088,
                      .seffect = 500087,
                      .icon = icon("87101")};
    // Ten steps of 1000 and nineteen of 200 after the first level: 10 seconds at level 1, 20 at
    // level 11 and 23.8 at level 30.
    const auto durationMs = ByLevel::climbing(10000, {{1000, 10}, {200, 19}});
    sheet.add(87101, 30, field, [&](Skill& skill, Int level) {
        skill.power_addition = durationMs[level];
        skill.desc = fmt::format("受到控制时，在自身周围{}格内展开守护领域，持续{}秒。", skill.power,
                                 decimal(skill.power_addition, 1000));
    });
}

void addRevival(SkillSheet& sheet) {
    const Skill revival{.sort = 1416,
                        .name = "武魂重生",
                        .maxpower = 1,
                        .flag = bits({0, 22}),
                        .target_flag = bits({0, 6}),
                        .icon = icon("wuhuncs")};
    // Six steps down by 12 seconds and three by 6 take the cooldown from 180 seconds at level 1 to
    // 90 at level 10.
    const auto cooldown = ByLevel::climbing(180000, {{-12000, 6}, {-6000, 3}});
    // The length of the attack bonus, from 4.6 to 10 seconds. Like the bonus itself, 15 + level or
    // 16% to 25%, it is written only into the text.
    const auto tenths = ByLevel::climbing(46, {{6, 9}});
    sheet.add(87110, 10, revival, [&](Skill& skill, Int level) {
        skill.cd_ms = cooldown[level];
        skill.desc =
            fmt::format("死亡时以{}点生命复活，攻击提升{}%，持续{}秒。冷却时间{}秒。", skill.maxpower,
                        15 + level, decimal(tenths[level], 10), decimal(skill.cd_ms, 1000));
    });
}

void addHealing(SkillSheet& sheet) {
    const Skill healing{.sort = 1417,
                        .name = "生生不息",
                        .power = 550,
                        .power_addition = 6,
                        .flag = kPassive,
                        .icon = icon("87120")};
    const ByLevel recovery{186, 192};
    const ByLevel cooldown{128000, 125000};
    sheet.add(87120, 2, healing, [&](Skill& skill, Int level) {
        skill.maxpower = recovery[level];
        skill.cd_ms = cooldown[level];
        // The stored recovery is divided by 50 to give the percentage for each two seconds: 186
        // reads as 3.72% and 192 as 3.84%.
        skill.desc = fmt::format("受到伤害时有几率触发，每2秒恢复{}%生命，持续{}秒。",
                                 decimal(skill.maxpower, 50), skill.power_addition);
    });
}

void addCriticalBonus(SkillSheet& sheet) {
    const Skill bonus{.sort = 1113,
                      .name = "燃烧意志",
                      .power_addition = 5000,
                      .distance = 7,
                      .range = 2,
                      .flag = bits({12, 13}),
                      .client = 1,
                      .icon = icon("ranshaoyz")};
    // This value is shown over 50 and the next one over 100. Critical runs from 300 to 2500, or 6%
    // to 50%, and the boss value from 1000 to 4200, or 10% to 42%.
    const auto critical = ByLevel::climbing(300, {{300, 4}, {200, 5}});
    const auto bossWeakening = ByLevel::climbing(1000, {{500, 4}, {300, 2}, {200, 3}});
    const auto interval = ByLevel::climbing(50000, {{-3000, 4}, {-2000, 3}, {-1000, 2}});
    sheet.add(87122, 10, bonus, [&](Skill& skill, Int level) {
        skill.power = critical[level];
        skill.maxpower = bossWeakening[level];
        skill.cd_ms = interval[level];
        skill.desc = fmt::format("战斗中每{}秒触发，暴击加成提升{}，并使远古首领造成的伤害降低{}。",
                                 decimal(skill.cd_ms, 1000), greenPercent(decimal(skill.power, 50)),
                                 greenPercent(decimal(skill.maxpower, 100)));
    });
}

void addWeakPointAttack(SkillSheet& sheet) {
    const Skill attack{.sort = 1202,
                       .name = "弱点击破",
                       .cd_ms = 3000,
                       .flag = kPassive,
                       .icon = icon("87137"),
                       .all_power = 0,
                       .all_per_power = 0};
    const auto power = ByLevel::climbing(80, {{10, 4}, {5, 6}, {2, 1}});
    // Kept apart from power because the two do not rise in proportion: at level 5 power is 120 and
    // the text says 16%, at level 12 they are 152 and 23%.
    const auto percent = ByLevel::climbing(8, {{2, 4}, {1, 7}});
    sheet.add(87137, 12, attack, [&](Skill& skill, Int level) {
        skill.power = power[level];
        skill.desc =
            fmt::format("攻击时有几率看破目标弱点，{}额外造成{}%伤害，持续{}秒；对远古首领还可击破其护盾。",
                        level <= 3 ? "趁其不备，" : "", percent[level], decimal(skill.cd_ms, 1000));
    });
}

}  // namespace

void addTriggered(SkillSheet& sheet) {
    addParalysisWard(sheet);
    addLifeStealWard(sheet);
    addGuardianStones(sheet);
    addProtectiveField(sheet);
    addRevival(sheet);
    addHealing(sheet);
    addCriticalBonus(sheet);
    addWeakPointAttack(sheet);
}

}  // namespace workbooks::skills
