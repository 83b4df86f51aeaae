#pragma once

#include <string>

#include "rules/activities/Calendar.h"
#include "rules/activities/Money.h"
#include "rules/activities/Records.h"

// The staged activities of the weeks after a merge, other than the paid draws.
namespace rules::merge_activities {

using activities::atPosition;
using activities::Refusal;
using activities::Reward;
using activities::Rewards;
using activities::StagedTable;
using activities::Stages;

/// The body of an open stage, and the day of its run, from 1.
template <class Body>
struct StageDay {
    const Body* body;
    Int day;
};

/// For the activities whose bodies go day by day. None while the activity is closed.
template <class Body>
std::optional<StageDay<Body>> openDayOf(const Stages<Body>& stages, ServerAge age) {
    const std::optional<activities::OpenStage> stage = openStage(stages.calendar, age);
    const Body* body = stage ? stages.bodies.find(stage->key) : nullptr;
    if (!body) return std::nullopt;
    return StageDay<Body>{body, stage->day};
}

}  // namespace rules::merge_activities
