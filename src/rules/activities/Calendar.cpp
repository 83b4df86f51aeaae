/*
 * Finds the stage open on a server's day: the scheduled rows are searched first, and the cycle is
 * consulted only if none of them fits. Both searches take the same `age.today()`. The sort weight
 * goes its own way, from the week number to a key in `sortfunc`.
 */
#include "rules/activities/Calendar.h"

#include <algorithm>

namespace rules::activities {
namespace {

constexpr Int kFirstReplayedWeek = 6;
constexpr Int kReplayedWeeks = 4;

std::optional<OpenStage> scheduledStage(const Calendar& calendar, ServerDay today) {
    // Without the cap, a day beyond `kLastDay` would compare as later than a last day of m999 and
    // close a stage meant to last until the merge.
    const ServerDay capped{today.mergeCount, std::min(today.day, kLastDay)};
    for (const auto& [key, days] : calendar.x_stage_cfg) {
        const ServerDay first = dayOfCode(days.first);
        if (first.day < 1 || neverMet(first) || today < first) continue;
        if (days.last != kForever && capped > dayOfCode(days.last)) continue;
        // A stage that has outlasted a merge counts its days afresh from that merge.
        return OpenStage{key, today.mergeCount == first.mergeCount ? today.day - first.day + 1 : today.day};
    }
    return std::nullopt;
}

std::optional<OpenStage> cycleStage(const Calendar& calendar, ServerDay today) {
    const Cycle* cycle = calendar.x_round_cfg ? calendar.x_round_cfg->find(today.mergeCount) : nullptr;
    if (!cycle || cycle->begin_day < 1 || cycle->round_stage.empty()) return std::nullopt;
    if (!dayWindowMet(cycle->begin_day, cycle->end_day.value_or(0), today.day)) return std::nullopt;

    Int period = 0;
    // A period of zero must not reach the divisions below.
    if (__builtin_add_overflow(cycle->round_days, cycle->gen_day.value_or(0), &period) || period <= 0) {
        return std::nullopt;
    }

    const Int elapsed = today.day - cycle->begin_day;
    if (elapsed % period >= cycle->round_days) return std::nullopt;
    // With 5 open days, 2 of rest and two stages, 15 days elapsed give period 2 and so
    // `round_stage[0]`, on its day 2.
    return OpenStage{cycle->round_stage[elapsed / period % cycle->round_stage.size()], elapsed % period + 1};
}

}  // namespace

std::optional<OpenStage> openStage(const Calendar& calendar, ServerAge age) {
    const std::optional<OpenStage> scheduled = scheduledStage(calendar, age.today());
    return scheduled ? scheduled : cycleStage(calendar, age.today());
}

Int serverWeek(ServerAge age) {
    return (std::max<Int>(age.today().day, 1) - 1) / kDaysPerWeek + 1;
}

std::optional<Int> sortWeight(const Calendar& calendar, ServerAge age) {
    if (age.mergeCount < 0 || age.mergeCount >= kNeverMergeCount) return std::nullopt;

    Int week = serverWeek(age);
    // Week 12 becomes 6 + 6 % 4 = 8. The result stays below 10, so the keys of two merge counts
    // cannot collide.
    if (week > kFirstReplayedWeek) week = kFirstReplayedWeek + (week - kFirstReplayedWeek) % kReplayedWeeks;
    const Int* weight = calendar.sortfunc ? calendar.sortfunc->find(age.mergeCount * 10 + week) : nullptr;
    return weight ? std::optional(*weight) : std::nullopt;
}

}  // namespace rules::activities
