/*
 * Places scores and servers in the arena's tables and decodes robot bodies.
 */
#include "rules/arena/Ladder.h"

#include <algorithm>

#include "rules/common/Ladder.h"

namespace rules::arena {

std::optional<ArenaLevel> arenaLevel(const Tables& tables, Int score) {
    return highestLevelMet(tables[ArenaLevelData], &ArenaLevel::req_score, score);
}

Int starOf(const ArenaLevel& level) {
    // Levels 1 to 3 give stars 1 to 3, and level 4 starts again at 1. Levels below 1 count as 1.
    return (std::max<Int>(level.level, 1) - 1) % kStarsPerGrade + 1;
}

std::optional<Int> arenaStage(const Tables& tables, ServerAge age) {
    const Rows<ArenaStage>& stages = tables[ArenaStageData];
    Int mostMerges = 0;
    for (const ArenaStage& stage : stages) mostMerges = std::max(mostMerges, stage.up_merge_times);

    // If the ranges end at 6 merges, a server with 8 is treated as having 6. Its merge day is not
    // adjusted and must still fit the row's window.
    const Int merges = std::min(age.mergeCount, mostMerges);
    for (const ArenaStage& stage : stages) {
        if (stage.down_merge_times <= merges && merges <= stage.up_merge_times &&
            dayWindowMet(stage.down_merge_days, stage.up_merge_days, age.mergeDay)) {
            return stage.id;
        }
    }
    return std::nullopt;
}

std::optional<Body> bodyOf(const Robot& robot) {
    // A look of 32 splits into profession 3 and sex 2. The casts accept any number, so both halves
    // are checked before use.
    const Body body{Profession{robot.look / 10}, Sex{robot.look % 10}};
    if (!indexOf(body.profession) || (body.sex != Sex::Male && body.sex != Sex::Female)) return std::nullopt;
    return body;
}

}  // namespace rules::arena
