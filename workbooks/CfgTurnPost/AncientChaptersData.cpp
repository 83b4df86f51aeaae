/*
 * Builds the single chapter of this sheet. Small functions each return a goal with its condition,
 * text and jump, and the chapter then adds the number and the prizes while it walks the list. The
 * list order is therefore the numbering, and a goal put in the middle shifts the `sub_id` of those
 * after it.
 */
#include "common/Workbook.h"
#include "rules/goals/Chapters.h"

namespace workbooks::goals {
namespace {

using namespace rules::goals;
using enum GoalCondition;

constexpr Int kVillaJump = 82000003;
constexpr Int kTempleJump = 82000004;
// The jumps of the floors follow one another from here, so floor 3 uses 82000007.
constexpr Int kFirstFloorJump = 82000005;
constexpr Int kDivinePowerJump = 87000005;

ChapterGoal enterVilla() {
    return {.req_type = EnterVilla, .des = "进入伏羲山庄", .jump_id = kVillaJump};
}

/// The first star of `grade`.
ChapterGoal divinePower(Int grade) {
    // Condition and text both come from `grade`, so they cannot drift apart; only grade 1 is
    // worded as an activation.
    return {.req_type = DivinePower,
            .req_value = divinePowerValue(grade, 1),
            .des = grade == 1 ? "激活伏羲神力，达到1阶1星" : fmt::format("伏羲神力提升至{}阶1星", grade),
            .jump_id = kDivinePowerJump};
}

/// The domain's bosses are numbered from 1, two to a floor.
ChapterGoal floorBoss(GoalCondition boss, std::string_view name) {
    // Relies on the boss conditions having consecutive values in floor order. Numbers 5 and 6 both
    // give floor 3, as 6 / 2 and 7 / 2 in whole numbers, and number 5 gets the active ids 2205 and
    // 2215.
    const Int number = static_cast<Int>(boss) - static_cast<Int>(Floor1FirstBoss) + 1;
    const Int floor = (number + 1) / 2;
    return {.req_type = boss,
            .des = fmt::format("击杀伏羲神域{}层的{}", floor, name),
            .jump_id = kFirstFloorJump + floor - 1,
            .active_id = fmt::format("{},{}", 2200 + number, 2210 + number)};
}

ChapterGoal wearEquipment(Int pieces, Int grade) {
    return {.req_type = WearEquipment,
            .req_value = pieces,
            .req_value1 = grade,
            .des = fmt::format("穿戴{}件{}阶神魂装备", pieces, grade),
            .jump_id = kTempleJump};
}

// The level goes into `req_value1`, as the grade does for equipment, and `req_value` keeps its
// default.
ChapterGoal templeBoss(Int lowestLevel) {
    return {.req_type = TempleBosses,
            .req_value1 = lowestLevel,
            .des = fmt::format("击杀1只{}级及以上的伏羲神殿首领", lowestLevel),
            .jump_id = kTempleJump};
}

std::vector<ChapterGoal> firstChapter() {
    // Each goal with the count in which it pays both prize items.
    // clang-format off
    const std::pair<ChapterGoal, Int> goals[] = {
        {enterVilla(),                             5},
        {divinePower(1),                           5},
        {floorBoss(Floor1FirstBoss,  "巽风守卫"),  8},
        {floorBoss(Floor1SecondBoss, "震雷守卫"),  8},
        {floorBoss(Floor2FirstBoss,  "坎水神将"), 10},
        {floorBoss(Floor2SecondBoss, "离火神将"), 10},
        {divinePower(2),                          10},
        {wearEquipment(3, 1),                      5},
        {floorBoss(Floor3FirstBoss,  "坤地尊者"), 10},
        {floorBoss(Floor3SecondBoss, "乾天尊者"), 10},
        {divinePower(3),                          10},
        {wearEquipment(6, 1),                      5},
        {templeBoss(4700),                        10},
        {wearEquipment(3, 2),                     10},
    };
    // clang-format on

    std::vector<ChapterGoal> chapter;
    // Taken by value because the array is const and the goal is completed here.
    for (auto [goal, count] : goals) {
        // The size is read before the goal is added, so the first one gets 1.
        goal.sub_id = std::ssize(chapter) + 1;
        goal.award_item_types = {60036801, 60012004};
        goal.award_nums = {count, count};
        chapter.push_back(goal);
    }
    return chapter;
}

void write(GroupSheet<ChapterGoal>& sheet) {
    sheet.add(1, firstChapter());
}

const Export kExport{AncientChaptersData, write};

}  // namespace
}  // namespace workbooks::goals
