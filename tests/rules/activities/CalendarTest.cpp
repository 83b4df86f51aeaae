#include "rules/activities/Calendar.h"
#include "rules/draws/DisplayDraw.h"
#include "support/Content.h"

namespace rules::activities {
namespace {

TEST(Calendar, ACyclePlaysItsStageAgainAfterTheRest) {
    const auto& stages = content()[draws::kSevenStarBlessing].stages;
    const std::pair<ServerAge, std::optional<OpenStage>> cases[] = {
        {mergeDay(4, 14), {}},          {mergeDay(4, 15), {{401, 1}}}, {mergeDay(4, 49), {{402, 7}}},
        {mergeDay(4, 70), {}},          {mergeDay(4, 71), {{402, 1}}}, {mergeDay(4, 78), {}},
        {mergeDay(4, 101), {{402, 3}}}, {mergeDay(5, 71), {}},         {mergeDay(3, 1015), {}}};
    for (const auto& [age, stage] : cases) EXPECT_EQ(openStage(stages.calendar, age), stage) << age;
    EXPECT_EQ(openBody(stages, mergeDay(4, 71))->reward[5].itemtype, 60201016);
}

}  // namespace
}  // namespace rules::activities
