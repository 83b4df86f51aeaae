#pragma once

#include "handwritten/activities/Materials.h"
#include "rules/activities/LoginGift.h"

namespace workbooks::activities {

/// An item that every day of the week gives, in the login prize and in the recharge prize.
struct Companion {
    Int item;
    Int login;
    Int recharge;
};

inline Companion materialOf(Int mergeCount) {
    return {mergeMaterial(mergeCount), 10, 30};
}

/// The companion of every merge's third week.
inline Companion voucherOf(Int mergeCount) {
    return {mergeVoucher(mergeCount), 1, 2};
}

struct LoginWeek {
    /// The item that leads the prizes of each day.
    Ids featured;
    Companion companion;
    /// How many times as much of the featured item the recharge prize gives.
    Int multiplier = 5;
};

/// From the third merge on, the entries that every day shares are larger.
LoginGift loginGift(Int mergeCount, const LoginWeek& week);

}  // namespace workbooks::activities
