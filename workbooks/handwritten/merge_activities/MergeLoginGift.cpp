/*
 * Builds a week of login gifts for each stage of the calendar. stage() derives all it needs from
 * the stage key: the merge count chooses the materials, the stage number sets where the turn
 * through the featured items begins, and the week picks the companion item. write() gives
 * bodiesOf() the calendar and stage() instead of a written list of bodies.
 */
#include "handwritten/activities/LoginWeek.h"
#include "handwritten/merge_activities/MergeActivity.h"
#include "rules/merge_activities/StandardActivities.h"

namespace workbooks::activities {
namespace {

// The third merge's stages take over from its week bundles.
constexpr Int kFirstWeekOfThirdMerge = 6;

Companion companionOf(Int mergeCount, Int week) {
    const Since<Companion> byWeek{{1, materialOf(mergeCount)},
                                  {3, voucherOf(mergeCount)},
                                  {4, {60625001, 1, 2}},
                                  {5, {60120031, 5, 15}},
                                  {8, {60060003, 5, 15}}};
    // The entry with the latest start not after the week applies: week 2 still has the material,
    // and weeks 5 to 7 have 60120031.
    return byWeek[week];
}

LoginGift stage(Int key) {
    const Int merges = mergeCountOf(key);
    // Stage 301 counts as week 6 and 304 as week 9. The shift touches the companion alone; the
    // turn below still starts from the plain stage number.
    const Int week = stageNumberOf(key) + (merges == 3 ? kFirstWeekOfThirdMerge - 1 : 0);
    const Companion companion = companionOf(merges, week);

    Ids featured{newestMaterial(merges),    mergeMaterial(merges),     60035101, 60098001, 60052002,
                 mergeMaterial(merges - 2), mergeMaterial(merges - 1), 60292002, 60161001, 60021031};
    // Keeps one gift from holding the same item as featured and as companion. It has to precede
    // turnOf(), which goes round whatever is left: with nine items, stage 409 gets places 9 and 1
    // to 6.
    std::erase(featured, companion.item);
    return loginGift(merges, {turnOf(key, featured, kDaysPerWeek), companion});
}

StagedActivity<LoginGift> write() {
    const Calendar calendar{.x_stage_cfg = weekByWeek({{range(301, 304), kFirstWeekOfThirdMerge},
                                                       {stagesUpTo({409, 509, 609}), 1}}),
                            .x_round_cfg = Cycles{{3, everyFourWeeks(64, range(301, 304))},
                                                  {4, everyFourWeeks(64, range(406, 409))},
                                                  {5, everyFourWeeks(64, range(506, 509))},
                                                  {6, toLastDay(everyFourWeeks(64, range(606, 609)))}},
                            .sortfunc = sortWeights({{{36, 61, 65}, 1},
                                                     {join({range(44, 49), {52, 53}, range(55, 59)}), 2},
                                                     {join({{42, 43}, range(62, 64), range(66, 69)}), 3}})};
    return {{calendar, bodiesOf(calendar, stage)}};
}

const Export kExport{kMergeLoginGift, write};

}  // namespace
}  // namespace workbooks::activities
