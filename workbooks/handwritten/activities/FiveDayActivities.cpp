/*
 * Writes four activities that recur in steps of five days. A calendar is made first from the last
 * stage key of each merge count, and a stage function then makes one body per key, so the prizes
 * can follow the material that the stage features. The trial challenge builds calendar and bodies
 * together in one loop, since it files both under a day code.
 */
#include "rules/activities/FiveDayActivities.h"

#include "handwritten/activities/Materials.h"

namespace workbooks::activities {
namespace {

// The sale and the hunter share their days up to the fifth merge.
const Ids kLastOfEarlyMerges{18, 120, 220, 326, 430};

// The first two offers change with the stage and the other two stay the same.
LimitedOffers saleStage(Int key) {
    return {{.award = {{featuredMaterial(key), 20}}, .price = 500, .count = 10},
            {.award = {{featuredMaterial(key), 100}}, .price = 2000, .count = 5},
            {.award = {{60012005, 5}}, .price = 1500, .count = 3},
            {.award = {{60021039, 2}}, .price = 3000, .count = 2}};
}

StagedActivity<LimitedOffers> limitedSale() {
    const Calendar calendar{everyFifthDay(stagesUpTo(join({kLastOfEarlyMerges, {502, 602}})))};
    return {{calendar, bodiesOf(calendar, saleStage)}};
}

// The leading figures of the gift box add up to 10000. The title holds 100 of them, a hundredth of
// the whole.
HunterStage hunterStage(Int key) {
    const Int title = 60203016;
    return {.boss_points = 10,
            .exchange = {{.award = {{60012004, 1}}, .price = 20, .count = 10},
                         {.award = {{60014004, 2}}, .price = 50, .count = 5},
                         {.award = {{featuredMaterial(key), 10}}, .price = 100, .count = 5}},
            .gift_box = {{100, title}, {3900, featuredMaterial(key), 20}, {6000, items::kBoundDiamonds, 500}},
            .gift_box_points = 200};
}

MonsterHunter monsterHunter() {
    const Calendar calendar{everyFifthDay(stagesUpTo(join({kLastOfEarlyMerges, {503, 603}})))};
    return {
        {.des = "活动期间击杀BOSS可获得猎人积分，积分可兑换道具，开启猎人礼盒有几率获得高级称号“怪物猎人”",
         .calendar = calendar,
         .bodies = bodiesOf(calendar, hunterStage)}};
}

// The leading figures add up to 10000 here too, and the featured material holds 3600 of them
// across its two entries. Changing one figure shifts the share of the others unless another makes
// up for it.
LuckyWheel wheelStage(Int key) {
    return {.req_diamond = 500,
            .pool = {{2400, featuredMaterial(key), 5},
                     {1200, featuredMaterial(key), 10},
                     {2000, items::kBoundDiamonds, 500},
                     {2000, 60012004, 2},
                     {1200, 60014004, 2},
                     {800, 60012005, 1},
                     {300, 60014006, 1},
                     {100, 60021039, 1}}};
}

// The replays begin where the five-day blocks end. Without a merge, 8 stages fill 40 days, so the
// cycle starts on day 41; after the first merge 15 stages fill 75 days, so it starts on day 76.
// The replayed keys are stage keys already and need no bodies of their own.
StagedActivity<LuckyWheel> luckyWheel() {
    const Calendar calendar{
        .x_stage_cfg = fiveDayBlocks(stagesUpTo({8, 115, 206, 306, 406, 506, 606})),
        .x_round_cfg =
            replaying({.mergeCounts = range(2, 6), .beginDay = 31, .days = 5, .stageCount = 6},
                      {{0, withoutRest(41, 5, range(6, 8))}, {1, withoutRest(76, 5, range(110, 115))}})};
    return {{calendar, bodiesOf(calendar, wheelStage)}};
}

// The prizes grow with the target: 10 trials give 50 of the featured material and 10 of 60012004.
// The second field is the milestone's position, counted from 1.
std::vector<CountMilestone> trialStage(Int key) {
    std::vector<CountMilestone> milestones;
    for (const auto [step, trials] : numbered({1, 3, 5, 10})) {
        milestones.push_back({trials, step + 1, {{featuredMaterial(key), 5 * trials}, {60012004, trials}}});
    }
    return milestones;
}

// Stored by day code instead of by stage key. A new server has no trial on its fifth day.
StagedActivity<std::vector<CountMilestone>> trialChallenge() {
    Stages<std::vector<CountMilestone>> stages;
    // The stage key is used just to choose the prizes. The first day of the stage is the key under
    // which both tables are filled, so the two must use the same one.
    for (const auto& [key, days] : everyFifthDay(join({range(2, 18), stagesUpTo({120, 220, 320})}))) {
        stages.calendar.x_stage_cfg.add(days.first, days);
        stages.bodies.add(days.first, trialStage(key));
    }
    return {stages};
}

const Export kExports[]{{kLimitedSale, limitedSale},
                        {kMonsterHunter, monsterHunter},
                        {kLuckyWheel, luckyWheel},
                        {kTrialChallenge, trialChallenge}};

}  // namespace
}  // namespace workbooks::activities
