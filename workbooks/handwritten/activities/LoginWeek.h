#pragma once

#include "handwritten/activities/Prizes.h"
#include "rules/activities/LoginGift.h"

namespace workbooks::activities {

/// An item that every day of the week gives, in the login prize and in the recharge prize.
struct Companion {
    Int item;
    Int login;
    Int recharge;
};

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
