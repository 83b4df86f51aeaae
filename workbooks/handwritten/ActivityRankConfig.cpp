/*
 * Writes one set of merit rewards under two ranking keys, so a change in `militaryMerit` reaches
 * both lists.
 */
#include "common/Workbook.h"
#include "rules/rankings/RankingRewards.h"

namespace workbooks {
namespace {

using namespace rules::rankings;

/// Only the counts of the first two items change with the place.
PlaceRewards meritRewards(Int first, Int second) {
    return {{.id = 60012103, .num = first}, {.id = 60012002, .num = second}, {.id = 60012001, .num = 8}};
}

RankingList militaryMerit() {
    // Each entry holds until the next: place 5 takes the rewards of place 4, and places 6 to 10
    // share the last entry.
    const Since<PlaceRewards> byPlace{{1, meritRewards(5, 20)},
                                      {2, meritRewards(4, 18)},
                                      {3, meritRewards(3, 16)},
                                      {4, meritRewards(2, 14)},
                                      {6, meritRewards(2, 12)}};
    RankingList list;
    for (const Int place : range(1, 10)) list.add(place, byPlace[place]);
    // The rewards outside the first ten have a key of their own, and are not part of `byPlace`.
    list.add(kOtherPlaces, meritRewards(1, 8));
    return list;
}

Keyed<RankingList> write() {
    return {{kServerMerit, militaryMerit()}, {kCrossServerMerit, militaryMerit()}};
}

const Export kExport{ActivityRankConfig, write};

}  // namespace
}  // namespace workbooks
