/*
 * Builds a treasury of thirteen daily tasks, each with one kind of prize, for stages 401, 501 and
 * 601. Conditions hold a code and the text around a threshold; task joins them with a threshold
 * and a prize, and stage lines the tasks up. Merge count and two boss zones are what write varies,
 * and the fourth merge also gets some tasks and prizes of its own.
 */
#include "rules/merge_activities/SupremeTreasury.h"

#include "handwritten/merge_activities/MergeActivity.h"

namespace workbooks::activities {
namespace {

/// The task's text has its threshold between `before` and `after`.
struct Condition {
    Int code;
    std::string before;
    std::string after;
};

const Condition kOnline{40, "今日在线", "分钟"};
const Condition kLiveness{65, "今日活跃度达到", "点"};
const Condition kRecharge{66, "今日充值", "钻石"};
const Condition kHunts{101, "今日寻宝", "次"};
const Condition kStamina{110, "今日消耗体力", "点"};
const Condition kOtherWorldStamina{138, "今日消耗异界体力", "点"};

// The zone code doubles as the code of the condition, so it must be a key of this table. Code 138
// is absent because it belongs to a stamina condition.
Condition killsIn(Int zoneCode) {
    const Keyed<std::string> zones{{133, "远古遗迹"}, {134, "幽冥魔域"}, {135, "洪荒禁地"}, {136, "九幽深渊"},
                                   {137, "太虚幻境"}, {139, "混沌神域"}, {141, "诸神战场"}};
    return {zoneCode, "今日击杀" + zones.at(zoneCode) + "首领", "只"};
}

TreasuryTask task(const Condition& condition, Int threshold, Int prize, Int count = 1) {
    // The threshold goes into both the requirement and the text, so the two cannot disagree:
    // kOnline with 10 reads "今日在线10分钟".
    return {.req_type = condition.code,
            .req_value = threshold,
            .prize_types = {prize},
            .prize_nums = {count},
            .des = fmt::format("{}{}{}", condition.before, threshold, condition.after)};
}

SupremeTreasury stage(Int mergeCount, Int firstZone, Int secondZone) {
    const Int material = mergeMaterial(mergeCount);
    const bool fourth = mergeCount == 4;
    // Prizes are claimed from front to back, as the text says, so moving a task changes what a
    // player must finish first. Repeated conditions therefore rise along the list, as hunts do
    // with 3, 5, 7 and 10. The last prize id moves up by two per merge, ending in 07, 09 and 11
    // for merge counts 4, 5 and 6.
    return {.des = "完成任务即可免费领取宝库奖励，奖励须从前往后依次领取，每日24点重置，请及时领取",
            .x_zzbk_cfg = {
                task(kOnline, 10, material, 5),
                task(kLiveness, 200, material, 10),
                task(killsIn(firstZone), 1, 60021064),
                task(kHunts, 3, material, 10),
                task(kOnline, 30, 60012005, 2),
                fourth ? task(killsIn(secondZone), 3, material, 10) : task(killsIn(secondZone), 3, 60021093),
                task(kHunts, 5, material, 20),
                task(kRecharge, 1000, 60021039),
                task(kHunts, 7, 60012005, 3),
                fourth ? task(killsIn(135), 5, 60036741, 25) : task(kOtherWorldStamina, 80, 60021064),
                task(kStamina, 100, fourth ? 60021065 : 60021093),
                task(kLiveness, 1000, 60037002),
                task(kHunts, 10, 60690007 + 2 * (mergeCount - 4)),
            }};
}

StagedActivity<SupremeTreasury> write() {
    // Merge count and zones are given by hand and not read from the stage id, so they have to
    // agree with the key beside them.
    return {{.calendar = onceInWeek(4, {401, 501, 601}),
             .bodies = {{401, stage(4, 133, 134)}, {501, stage(5, 136, 137)}, {601, stage(6, 139, 141)}}}};
}

const Export kExport{kSupremeTreasury, write};

}  // namespace
}  // namespace workbooks::activities
