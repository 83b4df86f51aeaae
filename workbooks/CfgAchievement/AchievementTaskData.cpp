/*
 * Builds the stages of a single achievement, which counts the days logged in, and exports them as
 * group 101. The list of days decides how many stages there are.
 */
#include "common/ByLevel.h"
#include "common/Workbook.h"
#include "rules/goals/Achievements.h"

namespace workbooks::goals {
namespace {

using namespace rules::goals;

// The prize follows the stage's number, not its days.
std::vector<AchievementStage> daysLoggedIn() {
    const ByLevel days{1, 2, 3, 5, 7, 10, 15, 20, 30, 50, 75, 100, 150, 200, 300};
    std::vector<AchievementStage> stages;
    for (const Int stage : days.levels()) {
        // Each prize is rounded from its own exact product, so rounding does not add up: stage 1
        // gives 922, and stage 2 gives 1843 from 1843.44, not 1844.
        stages.push_back({.type = 1,
                          .sub_type = 1,
                          .stage = stage,
                          .req_type = AchievementCounter::DaysLoggedIn,
                          .req_condition = days[stage],
                          .prize_type = {kAchievementPoints},
                          .prize_num = {(921.72_r * stage).rounded()},
                          .task_desc = fmt::format("累计登录{}天", days[stage]),
                          .jump_id = 33000001});
    }
    return stages;
}

void write(GroupSheet<AchievementStage>& sheet) {
    sheet.add(101, daysLoggedIn());
}

const Export kExport{AchievementTaskData, write};

}  // namespace
}  // namespace workbooks::goals
