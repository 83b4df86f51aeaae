#pragma once

#include <optional>
#include <vector>

#include "rules/common/ServerAge.h"

namespace rules::activities {

inline constexpr Int kDaysPerWeek = 7;

/// The days that an activity counts in: those since the server opened, or those since its latest merge.
enum class DayCount : Int { OpenDays = 1, MergeDays = 2 };

/// The day codes of a stage's first and last day. A first day of m999 never comes (see `neverMet`). A last
/// day of m999 lasts until the next merge, and `kForever` across all of them.
struct StageDays {
    Int first = 0;
    Int last = 0;

    TABLE_TUPLE(StageDays, first, last);
};

/// Plays stages again, in turn, once the scheduled ones of a merge count have run out.
struct Cycle {
    /// A plain day of the merge count, not a day code. `kLastDay` never comes.
    Int begin_day = 0;
    /// The open days of each period, and the days of rest after them.
    Int round_days = 0;
    std::optional<Int> gen_day;
    /// `kLastDay` or none is no end.
    std::optional<Int> end_day;
    std::vector<Int> round_stage;

    TABLE_RECORD(Cycle, begin_day, round_days, gen_day, end_day, round_stage);
};

/// By merge count.
using Cycles = Keyed<Cycle>;

/// When a staged activity is open, and with which stage.
struct Calendar {
    /// By stage key.
    Keyed<StageDays> x_stage_cfg;
    std::optional<Cycles> x_round_cfg;
    /// Sort weights by week key: the merge count times 10, plus the week.
    std::optional<Keyed<Int>> sortfunc;

    TABLE_RECORD(Calendar, x_stage_cfg, x_round_cfg, sortfunc);
};

struct OpenStage {
    Int key = 0;
    /// The day of this run of the stage, from 1.
    Int day = 0;

    bool operator==(const OpenStage&) const = default;
};

/// The stage that is open at `age`, if any is. A scheduled stage wins over one that a cycle plays.
std::optional<OpenStage> openStage(const Calendar& calendar, ServerAge age);

/// The week since the opening or the latest merge, from 1.
Int serverWeek(ServerAge age);

/// The weight that orders the activity among those of the week. From week 10 on the weeks 6 to 9 repeat, and
/// so do their weights.
std::optional<Int> sortWeight(const Calendar& calendar, ServerAge age);

/// A calendar with the body of each stage beside it, under the stage's key.
template <class Body>
struct Stages {
    Calendar calendar;
    Keyed<Body> bodies;

    TABLE_RECORD(Stages, inlined(calendar), inlined(bodies));
};

/// The usual root of a staged activity's table: its stages under the key 1.
template <class Body>
struct StagedActivity {
    Stages<Body> stages;

    TABLE_RECORD(StagedActivity, at<1>(stages));
};

template <class Body>
using StagedTable = table::HandWritten<StagedActivity<Body>>;

/// The stage bodies stand beside the calendar, or under one of three names.
template <class Staged>
const auto& stageBodies(const Staged& stages) {
    if constexpr (requires { stages.x_cfg; }) {
        return stages.x_cfg;
    } else if constexpr (requires { stages.awards; }) {
        return stages.awards;
    } else if constexpr (requires { stages.award_cfg; }) {
        return stages.award_cfg;
    } else {
        return stages.bodies;
    }
}

/// The body of the stage that is open at `age`, or null, for any record with a `calendar` and stage bodies.
template <class Staged>
const auto* openBody(const Staged& stages, ServerAge age) {
    const std::optional<OpenStage> stage = openStage(stages.calendar, age);
    return stage ? stageBodies(stages).find(stage->key) : nullptr;
}

}  // namespace rules::activities
