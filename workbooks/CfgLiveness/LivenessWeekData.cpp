/*
 * Builds the weekly tasks, each a group of stages with rising or single goals. The table in write
 * holds one line per task; stagesOf turns a line into stages, and the result is added under the
 * task's id. A few point values are then overwritten in the stored rows, so those edits have to
 * come after the loop that adds them.
 */
#include "common/ByLevel.h"
#include "common/Numerals.h"
#include "common/Workbook.h"
#include "rules/liveness/WeeklyTasks.h"

namespace workbooks::liveness {
namespace {

using namespace rules::liveness;

constexpr Int kPrizeItem = 60050001;
// A stage's points follow from its item count: 20 items give 200 points, unless write overrides
// the result.
constexpr Int kPointsPerItem = 10;

// conditions and itemCounts are read with the same stage number, so both lists need the same
// length.
struct Task {
    Int id;
    ByLevel conditions;
    ByLevel itemCounts;
    Int icon;
    // Empty for a task without a link, as with task 1; the first stage then has none either.
    std::optional<Int> link;
    Text label;
    std::string name;
    // The %s is not filled in here but stored as it stands. The tasks with a single stage have no
    // %s and spell out their goal.
    Text description;
};

// The stage numbers come from conditions alone. A task needs at least one condition, because
// front() on an empty vector is undefined.
std::vector<WeeklyStage> stagesOf(const Task& task) {
    const Ids numbers = task.conditions.levels();
    std::vector<WeeklyStage> stages;
    for (const Int stage : numbers) {
        const Int count = task.itemCounts[stage];
        // The numeral is added to the title only when there are several stages: task 1 gets
        // "每周登录（一）" for its first, while task 32 keeps its bare name.
        stages.push_back({.stage = stage,
                          .title = numbers.size() == 1
                                       ? task.name
                                       : fmt::format("{}（{}）", task.name, chineseNumeral(stage)),
                          .condition = task.conditions[stage],
                          .prize_ids = {kPrizeItem},
                          .prize_amouts = {count},
                          .prize_active = kPointsPerItem * count});
    }

    // The later stages leave these cells empty.
    WeeklyStage& first = stages.front();
    // The reference is taken after the loop because push_back may move the elements and leave an
    // earlier reference dangling.
    first.condition_desc = task.description;
    first.icon = task.icon;
    first.icon_label = task.label;
    first.link = task.link;
    return stages;
}

void write(GroupSheet<WeeklyStage>& sheet) {
    // clang-format off
    const Task tasks[] = {
        // id conditions               items        icon link  label   name          description
        { 1, {2, 3, 5},                {1, 2, 3},   3, {},    "材料", "每周登录",   "本周累计登录%s天"},
        { 2, {3, 5, 10},               {5, 10, 20}, 6, 34001, "钻石", "钻石首领",   "击杀%s只钻石首领"},
        { 5, {30, 50, 100},            {5, 10, 20}, 5, 17001, "装备", "寻宝达人",   "累计寻宝%s次"},
        {10, {3, 5, 10},               {3, 5, 10},  3, 4,     "经验", "经验副本",   "通关经验副本%s次"},
        {12, {5, 10, 20},              {1, 3, 5},   5, 22021, "装备", "神殿首领",   "击杀%s只神殿首领"},
        {13, {2, 3, 5},                {3, 5, 10},  6, 37001, "钻石", "每日充值",   "本周累计充值%s天"},
        {14, {300, 500, 1000},         {1, 3, 5},   5, 22001, "装备", "首领挑战",   "消耗%s枚挑战令"},
        {17, {200000, 300000, 400000}, {1, 3, 5},   6, 15021, "钻石", "装备回收",   "回收装备获得%s钻石"},
        {21, {3, 5, 10},               {1, 3, 5},   5, 29,    "钻石", "拦路劫镖",   "成功劫镖%s次"},
        {24, {2000, 3000, 5000},       {1, 1, 3},   3, 96021, "经验", "练功挂机",   "在练功场挂机消耗%s点精力"},
        {32, {1},                      {3},         4, 98001, "荣誉", "皇城争霸I",  "参与1次皇城争霸"},
        {34, {1},                      {5},         4, 98001, "荣誉", "皇城争霸II", "赢得皇城争霸的胜利"},
    };
    // clang-format on
    for (const Task& task : tasks) sheet.add(task.id, stagesOf(task));

    // The easiest stages grant fewer points than their items are worth.
    sheet.edit(1)[0].prize_active = 5;
    // The index counts from 0, so this is the second stage: its 2 items would give 20 points. The
    // third keeps its computed 30.
    sheet.edit(1)[1].prize_active = 15;
    // The first two stages of task 24 both give 1 item, worth 10 points. With this change the
    // three stages give 5, 10 and 30.
    sheet.edit(24)[0].prize_active = 5;
}

const Export kExport{LivenessWeekData, write};

}  // namespace
}  // namespace workbooks::liveness
