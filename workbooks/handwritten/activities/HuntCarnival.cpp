/*
 * Writes the hunt milestones for each stage of a five-day calendar. The calendar has to exist
 * first, because the milestones of a stage carry the day on which that stage begins, looked up
 * there by key.
 */
#include "handwritten/activities/Materials.h"
#include "rules/activities/SubActivities.h"

namespace workbooks::activities {
namespace {

// The three lists run in parallel, so a new milestone needs an entry in each. At step 3, for
// instance, 50 hunts give 50 of the material and 8 of 60012004, under index 4. The very first
// stage gives 60032002 in place of its featured material.
std::vector<HuntMilestone> milestones(Int key, Int startDay) {
    // clang-format off
    const Ids hunts    { 1, 10, 30, 50, 100, 200, 300, 500};
    const Ids materials{10, 20, 30, 50,  80, 120, 160, 250};
    const Ids extras   { 2,  3,  5,  8,  10,  15,  20,  30};
    // clang-format on
    const Int material = key == 1 ? 60032002 : featuredMaterial(key);

    std::vector<HuntMilestone> list;
    for (const auto [step, count] : numbered(hunts)) {
        list.push_back({.req_count = count,
                        .startDay = startDay,
                        .getIndex = step + 1,
                        .award = {{material, materials[step]}, {60012004, extras[step]}}});
    }
    return list;
}

HuntCarnival write() {
    // After the first merge, 12 stages of five days fill 60 days, so the replay of 107 to 112
    // starts on day 61.
    const Calendar calendar{
        .x_stage_cfg = fiveDayBlocks(stagesUpTo({8, 112, 207, 306, 406, 506, 606})),
        .x_round_cfg =
            replaying({.mergeCounts = range(2, 6), .beginDay = 31, .days = 5, .stageCount = 6},
                      {{0, withoutRest(41, 5, range(6, 8))}, {1, withoutRest(61, 5, range(107, 112))}})};
    const auto stage = [&](Int key) {
        return keyedFromOne(milestones(key, dayOfCode(calendar.x_stage_cfg.at(key).first).day));
    };
    return {calendar, bodiesOf(calendar, stage)};
}

const Export kExport{kHuntCarnival, write};

}  // namespace
}  // namespace workbooks::activities
