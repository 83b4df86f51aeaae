#include "handwritten/activities/Schedule.h"

namespace workbooks::activities {

Keyed<StageDays> wholeWeeks(std::initializer_list<StageWeeks> stages) {
    Keyed<StageDays> days;
    for (const auto& [key, firstWeek, lastWeek] : stages) {
        const Int mergeCount = key / 100;
        days.add(key, {dayCode({mergeCount, (firstWeek - 1) * kDaysPerWeek + 1}),
                       dayCode({mergeCount, lastWeek == kToEnd ? kLastDay : lastWeek * kDaysPerWeek})});
    }
    return days;
}

Cycle everyFourWeeks(Int beginDay, const Ids& stages) {
    const Int period = 4 * kDaysPerWeek / std::ssize(stages);
    return {.begin_day = beginDay,
            .round_days = kDaysPerWeek,
            .gen_day = period - kDaysPerWeek,
            .round_stage = stages};
}

}  // namespace workbooks::activities
