/*
 * Writes a fishing activity that runs for one week of merge count 5. Three seas ask for 1, 3 and 5
 * of the bait item, and each has its own prize list. Milestones on the weight caught come on top.
 */
#include "rules/draws/FishingFestival.h"

#include "handwritten/draws/DrawPrizes.h"

namespace workbooks::activities {
namespace {

std::vector<CatchMilestone> catchMilestones() {
    std::vector<CatchMilestone> milestones;
    for (const auto [step, prize] : numbered({60306021, 84000040, 60306022, 60306023, 60300705})) {
        // Thresholds follow from the position, 100 to 500, so inserting a prize moves the later
        // ones up by 100.
        milestones.push_back({.req_weight = 100 * (step + 1), .award = oneOfEach({prize})});
    }
    return milestones;
}

FishingFestival stage() {
    const Rewards lowSea{{84000040}, {60300703}, {60017802, 3}, {60036805, 25}, {kBoundDiamonds, 1000}};
    const Rewards middleSea{{84000040}, {60300703}, {60360010}, {60017004, 4}, {60060003, 25}};
    const Rewards highSea =
        followedBy({2061010, 60390725, 60390724, 84000060, 84000050, 60300105, 60300104}, {{60032103, 8}});

    // The keys 1 to 3 join a sea's settings to its prizes in jp_award.
    return {.des = "活动期间参与寻宝可获得鱼饵，消耗鱼饵垂钓必得奖励，海域越高奖励越丰厚",
            .x_fishing_itemtype = 60625002,
            .lang_id = 836,
            .x_fishing_cfg = {{1, {.name = "初级海域", .req_num = 1, .max_weight = 50}},
                              {2, {.name = "中级海域", .req_num = 3, .max_weight = 50}},
                              {3, {.name = "高级海域", .req_num = 5, .max_weight = 100}}},
            .jp_award = {{1, lowSea}, {2, middleSea}, {3, highSea}},
            .x_fishing_wt_prize = catchMilestones()};
}

StagedActivity<FishingFestival> write() {
    // Week 4 is days 22 to 28. The key has to end in 01, since onceInWeek would put 502 a week
    // later.
    return {{.calendar = onceInWeek(4, {501}), .bodies = {{501, stage()}}}};
}

const Export kExport{kFishingFestival, write};

}  // namespace
}  // namespace workbooks::activities
