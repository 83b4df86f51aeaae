#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/items/Items.h"

namespace rules::liveness {

/// One threshold of a task that counts one kind of play over the week.
struct WeeklyStage {
    /// The task's id.
    Int id = 0;
    Int stage = 0;
    Text title;
    /// The count that reaches the stage.
    Int condition = 0;
    /// May hold a placeholder for `condition`.
    Text condition_desc;
    IntList prize_ids;
    IntList prize_amouts;
    /// Liveness points.
    Int prize_active = 0;
    std::optional<Int> icon;
    Text icon_label;
    /// The short jump id of the window where the task is done, if there is one.
    std::optional<Int> link;

    TABLE_RECORD(WeeklyStage, id, stage, title, condition, groupWide(condition_desc), prize_ids, prize_amouts,
                 prize_active, groupWide(icon), groupWide(icon_label), groupWide(link));
};

/// By task id; a stage's number is its position.
inline constexpr table::TwoLevels<WeeklyStage> LivenessWeekData{"LivenessWeekData", "CfgLiveness",
                                                                &WeeklyStage::id};

/// The stages that this week's `count` has reached and that are not yet `claimed`, which they may be in any
/// order.
std::vector<Int> stagesDue(Group<WeeklyStage> task, Int count, const IdSet& claimed = {});

/// The task's description with the threshold of this stage filled in.
std::string descriptionOf(const WeeklyStage& stage);

std::vector<items::ItemAmount> prizeOf(const WeeklyStage& stage);

}  // namespace rules::liveness
