#pragma once

#include "handwritten/activities/Prizes.h"
#include "handwritten/activities/Schedule.h"

namespace workbooks::activities {

/// The growth material that belongs to a merge count, from 1 to 6.
constexpr Int mergeMaterial(Int mergeCount) {
    return 60036800 + mergeCount;
}

/// The voucher that belongs to a merge count, from 1 to 6.
constexpr Int mergeVoucher(Int mergeCount) {
    return 60430030 + mergeCount;
}

/// The material that the activities give most of from the third merge on, a new one with each merge.
inline Int newestMaterial(Int mergeCount) {
    return Since<>{{3, 60700001}, {4, 60021037}, {5, 60021091}, {6, 60021096}}[mergeCount];
}

/// The growth material that a stage features. Six take turns, and after a merge its own takes every third.
inline Int featuredMaterial(Int stageKey) {
    const Ids inTurn{60161001, 60021031, 60042002, 60041002, 60043002, 60100002};
    const Int mergeCount = mergeCountOf(stageKey);
    const Int step = stageNumberOf(stageKey) - 1;
    return mergeCount > 0 && step % 3 == 0 ? mergeMaterial(mergeCount) : inTurn[step % inTurn.size()];
}

}  // namespace workbooks::activities
