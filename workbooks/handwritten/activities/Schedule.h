#pragma once

#include "common/Workbook.h"
#include "rules/activities/Calendar.h"

// The ways in which activities are laid on the calendar.
namespace workbooks::activities {

using namespace rules::activities;

/// A stage key is the merge count in the hundreds, then the stage's number within that merge count.
constexpr Int stageKey(Int mergeCount, Int number) {
    return mergeCount * 100 + number;
}
constexpr Int mergeCountOf(Int stageKey) {
    return stageKey / 100;
}
constexpr Int stageNumberOf(Int stageKey) {
    return stageKey % 100;
}

/// The stages of some merge counts, named by the last one of each: {18, 120} is 1 to 18 and 101 to 120.
Ids stagesUpTo(const Ids& lastKeys);

/// Stage n is day 5n alone.
Keyed<StageDays> everyFifthDay(const Ids& keys);

/// Blocks of five days without a gap, stage 1 beginning on `firstDay`.
Keyed<StageDays> fiveDayBlocks(const Ids& keys, Int firstDay = 1);

/// A stage of whole weeks of the merge count that its key names.
struct StageWeeks {
    Int key;
    Int firstWeek;
    /// The first week alone if not given, or `kToEnd` of the merge count.
    Int lastWeek = firstWeek;
};

inline constexpr Int kToEnd = -1;

Keyed<StageDays> wholeWeeks(const std::vector<StageWeeks>& stages);

/// Stages of a week each without a gap, stage 1 of each merge count taking `firstWeek`.
struct WeeklyStages {
    Ids keys;
    Int firstWeek;
};

Keyed<StageDays> weekByWeek(std::initializer_list<WeeklyStages> runs);

/// The calendar of an activity that runs in the same week after several merges and is never replayed.
Calendar onceInWeek(Int week, const Ids& keys);

/// The cycle that plays `stages` for `days` each from `beginDay` on, without a rest.
Cycle withoutRest(Int beginDay, Int days, const Ids& stages);

/// Each of the merge counts plays its first `stageCount` stages again, for `days` each and without a rest.
struct Replay {
    Ids mergeCounts;
    Int beginDay;
    Int days;
    Int stageCount;
};

/// The cycles of a replay, added to those of the `earlier` merge counts.
Cycles replaying(const Replay& replay, Cycles earlier = {});

/// The cycle that plays `stages` for a week each from `beginDay` on, so that each recurs every four weeks.
Cycle everyFourWeeks(Int beginDay, const Ids& stages);

/// The same cycle with `kLastDay` written as its end.
Cycle toLastDay(Cycle cycle);

/// The activity's rank among those of some weeks, named by their week keys.
struct WeekRank {
    Ids weekKeys;
    Int rank;
};

/// A sort weight spells the merge count, the week and the rank: rank 5 in week 44 weighs 40405. The weeks
/// before the third of the second merge have `freeWeights` instead.
Keyed<Int> sortWeights(std::initializer_list<WeekRank> ranks, Keyed<Int> freeWeights = {});

/// `bodyOf(key)` for every stage of the calendar.
template <class BodyOf>
auto bodiesOf(const Calendar& calendar, BodyOf bodyOf) {
    Keyed<decltype(bodyOf(Int{}))> bodies;
    for (const auto& stage : calendar.x_stage_cfg) bodies.add(stage.first, bodyOf(stage.first));
    return bodies;
}

}  // namespace workbooks::activities
