/*
 * Writes two activities for merge counts 2 to 6: a list of draw milestones whose prizes change by
 * period, and a draw with a page of chances. Both number their stages from 1 instead of using
 * merge count keys. The calendar and the prizes of a stage are added in the same loop step, so
 * they share a key. The two are tied by one item, which the draw costs and the first milestones
 * give back.
 */
#include "rules/activities/Weekend.h"

#include <fmt/format.h>

#include "handwritten/activities/Schedule.h"

namespace workbooks::activities {
namespace {

// One draw costs one of these, and the first three milestones return 3, 5 and 8.
constexpr Int kDrawItem = 60021067;

struct GrandPrizeStage {
    StageDays days;
    Int material;
    Int topItem;
};

// Three draw item rewards, five material rewards of 50 to 250 and the top item make nine prizes
// for nine thresholds. The two lists must stay equally long, as they are matched by position: 100
// draws give 50 of the material and 500 give the top item.
std::vector<CountMilestone> milestones(const GrandPrizeStage& stage) {
    Rewards prizes{{kDrawItem, 3}, {kDrawItem, 5}, {kDrawItem, 8}};
    for (const Int count : range(50, 250, 50)) prizes.push_back({stage.material, count});
    prizes.push_back({stage.topItem});

    std::vector<CountMilestone> list;
    for (const auto [step, count] : numbered({10, 30, 50, 100, 150, 200, 300, 400, 500})) {
        list.push_back({count, step + 1, {prizes[step], {60300401}}});
    }
    return list;
}

LuckyGrandPrize luckyGrandPrize() {
    // clang-format off
    const std::vector<GrandPrizeStage> list{
        {{2006, 2026},     60372001, 60301004},
        {{2027, 2047},     60372002, 60302004},
        {{2048, 2068},     60372003, 60303004},
        {{2069, 2999},     60372004, 60304004},
        {{3006, 3019},     60372001, 60301004},
        {{3020, 3026},     60372002, 60302004},
        {{3027, 3047},     60372003, 60303004},
        {{3048, 3068},     60372004, 60304004},
        {{3069, 3999},     60372001, 60301004},
        {{4006, 4999},     60372002, 60302004},
        {{5006, 5999},     60372003, 60303004},
        {{6006, kForever}, 60372004, 60304004},
    };
    // clang-format on
    GrandPrizeStages stages{.new_index = 1, .activityID = 611};
    // Keys follow the row order, 1 to 12, so a row inserted in the middle renumbers the later
    // stages.
    for (const auto [step, key] : numbered(1, std::ssize(list))) {
        stages.calendar.x_stage_cfg.add(key, list[step].days);
        stages.award_cfg.add(key, milestones(list[step]));
    }
    return {stages};
}

using Lines = std::vector<std::string>;

RateCategory category(std::string label, std::string color, Lines lines, Int percent) {
    // The chance is appended as the last line, so a category without lines of its own still shows
    // it: an empty list at 25 gives one line, 概率：25%.
    lines.push_back(fmt::format("概率：{}%", percent));
    return {std::move(label), std::move(color), fmt::format("  {}<br/>", fmt::join(lines, "<br/>   "))};
}

RateCategories rates(Int mergeCount) {
    // clang-format off
    const Since<Lines> series{
        {2, {"天罡神装、地煞神装、玄冥神装、赤霄神装", "紫微神装、坐骑幻化、翅膀幻化、宠物幻化"}},
        {3, {"玄冥神装、赤霄神装、紫微神装、轩辕神装", "盘古神装、坐骑幻化、翅膀幻化、宠物幻化"}},
        {4, {"赤霄神装、紫微神装、轩辕神装、盘古神装", "混沌神装、坐骑幻化、翅膀幻化、宠物幻化"}},
        {5, {"赤霄神装、紫微神装、轩辕神装、盘古神装", "混沌神装、鸿蒙神装、武器幻化、守护精灵"}},
        {6, {"赤霄神装、紫微神装、轩辕神装、盘古神装", "混沌神装、鸿蒙神装、太初神装、武器幻化、守护精灵"}},
    };
    // clang-format on
    return {category("神装幻化", "#ff0505", series[mergeCount], 10),
            category("魂石符文", "#F59A23", {"魂石系列、符文精华系列"}, 55),
            category("经验道具", "#9F4EDF", {"经验丹系列、经验卷轴系列"}, 10),
            category("元宝道具", "#9F4EDF", {}, 25)};
}

// One stage a merge from the second on; the last stays for ever.
WeekendDraw weekendDraw() {
    WeekendDrawStages stages{
        .x_cost_itemtype = kDrawItem, .x_cost_num = 1, .x_cost_diamond = 1000, .activityID = 610};
    for (const auto [step, mergeCount] : numbered(2, 6)) {
        // Stage keys run from 1 to 5 while the merge counts run from 2 to 6, so merge count 2 is
        // stage 1.
        stages.calendar.x_stage_cfg.add(step + 1,
                                        {dayCode({mergeCount, 6}), dayCode({mergeCount, kLastDay})});
        stages.left_page_title.add(step + 1, "ops_img1.png");
        // The chances are keyed by merge count, unlike the calendar and the titles.
        stages.rate_conf.add(mergeCount, rates(mergeCount));
    }
    // Stage 5 belongs to merge count 6 and must have been added by the loop before its end can be
    // replaced.
    stages.calendar.x_stage_cfg.edit(5).last = kForever;
    return {stages};
}

const Export kExports[]{{kLuckyGrandPrize, luckyGrandPrize}, {kWeekendDraw, weekendDraw}};

}  // namespace
}  // namespace workbooks::activities
