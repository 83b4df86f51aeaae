/*
 * Turns stage keys into day ranges, replay cycles and sort weights. The day range helpers all end
 * in daysOf, which takes the merge count from the key, so a stage cannot reach into another merge
 * count. The weekly helpers build on each other: onceInWeek calls weekByWeek, which calls
 * wholeWeeks. The cycle helpers likewise start from withoutRest and change single fields.
 */
#include "handwritten/activities/Schedule.h"

namespace workbooks::activities {
namespace {

StageDays daysOf(Int key, Int firstDay, Int lastDay) {
    return {dayCode({mergeCountOf(key), firstDay}), dayCode({mergeCountOf(key), lastDay})};
}

}  // namespace

Ids stagesUpTo(const Ids& lastKeys) {
    Ids keys;
    for (const Int last : lastKeys) keys = join({keys, range(stageKey(mergeCountOf(last), 1), last)});
    return keys;
}

Keyed<StageDays> everyFifthDay(const Ids& keys) {
    Keyed<StageDays> days;
    for (const Int key : keys) days.add(key, daysOf(key, 5 * stageNumberOf(key), 5 * stageNumberOf(key)));
    return days;
}

Keyed<StageDays> fiveDayBlocks(const Ids& keys, Int firstDay) {
    Keyed<StageDays> days;
    for (const Int key : keys) {
        // With firstDay 1, stage 3 begins on day 11 and ends on day 15.
        const Int first = firstDay + 5 * (stageNumberOf(key) - 1);
        days.add(key, daysOf(key, first, first + 4));
    }
    return days;
}

Keyed<StageDays> wholeWeeks(const std::vector<StageWeeks>& stages) {
    Keyed<StageDays> days;
    for (const auto& [key, firstWeek, lastWeek] : stages) {
        // kToEnd is -1 and must be caught before the multiplication. Week 6 alone gives days 36 to
        // 42.
        const Int lastDay = lastWeek == kToEnd ? kLastDay : lastWeek * kDaysPerWeek;
        days.add(key, daysOf(key, (firstWeek - 1) * kDaysPerWeek + 1, lastDay));
    }
    return days;
}

Keyed<StageDays> weekByWeek(std::initializer_list<WeeklyStages> runs) {
    std::vector<StageWeeks> stages;
    for (const auto& [keys, firstWeek] : runs) {
        // With firstWeek 4, key 203 lands in week 6. The last week is left out, so each stage
        // lasts one week.
        for (const Int key : keys) stages.push_back({key, firstWeek + stageNumberOf(key) - 1});
    }
    return wholeWeeks(stages);
}

Calendar onceInWeek(Int week, const Ids& keys) {
    return {.x_stage_cfg = weekByWeek({{keys, week}}), .x_round_cfg = Cycles{}};
}

Cycle withoutRest(Int beginDay, Int days, const Ids& stages) {
    return {.begin_day = beginDay, .round_days = days, .gen_day = 0, .round_stage = stages};
}

Cycles replaying(const Replay& replay, Cycles earlier) {
    Cycles cycles = std::move(earlier);
    for (const Int mergeCount : replay.mergeCounts) {
        const Ids stages = stagesUpTo({stageKey(mergeCount, replay.stageCount)});
        cycles.add(mergeCount, withoutRest(replay.beginDay, replay.days, stages));
    }
    return cycles;
}

Cycle everyFourWeeks(Int beginDay, const Ids& stages) {
    Cycle cycle = withoutRest(beginDay, kDaysPerWeek, stages);
    // The gap fills up 28 days: one stage rests 21 days, two rest 7 each, four rest none. The list
    // must not be empty, and a count that does not divide 28 breaks the four-week rhythm.
    cycle.gen_day = 4 * kDaysPerWeek / std::ssize(stages) - kDaysPerWeek;
    return cycle;
}

Cycle toLastDay(Cycle cycle) {
    cycle.end_day = kLastDay;
    return cycle;
}

Keyed<Int> sortWeights(std::initializer_list<WeekRank> ranks, Keyed<Int> freeWeights) {
    Keyed<Int> weights = std::move(freeWeights);
    for (const auto& [weekKeys, rank] : ranks) {
        // Week key 59 with rank 4 gives 50904. The week has one digit and the rank two, so a rank
        // above 99 would spill into the week.
        for (const Int key : weekKeys) weights.add(key, key / 10 * 10000 + key % 10 * 100 + rank);
    }
    return weights;
}

}  // namespace workbooks::activities
