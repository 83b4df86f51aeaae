#pragma once

#include <string>

#include "rules/activities/Calendar.h"
#include "rules/activities/Records.h"

namespace rules::activities {

struct Wheel {
    /// The item on the draw button.
    Int spacail_award = 0;
    /// The id of the wheel's text.
    Int activityID = 0;
    /// The slots; a `flag` of 1 is a top prize.
    IntList itemtypes;
    IntList itemnums;
    IntList flag;
    /// A draw costs these wheel points, or this ticket.
    std::optional<Int> needScore;
    std::optional<ItemEntry> req_item_type;

    TABLE_RECORD(Wheel, spacail_award, activityID, itemtypes, itemnums, flag, needScore, req_item_type);
};

/// Recharging pays for the first wheel, and each wheel can yield the ticket of the next.
struct CelebrationWheel {
    std::string des;
    /// The recharge, counted in diamonds, that earns the points for one draw on the first wheel.
    Int req_Score = 0;
    std::vector<Wheel> award;

    TABLE_RECORD(CelebrationWheel, des, req_Score, award);
};

/// For the fifth and sixth merges; the fourth has it as a section of its bundle.
inline constexpr StagedTable<CelebrationWheel> kCelebrationWheel{"ActivityConf_900000329"};

struct WheelSlot {
    items::ItemAmount prize;
    bool topPrize = false;

    bool operator==(const WheelSlot&) const = default;
};

std::vector<WheelSlot> slotsOf(const Wheel& wheel, Profession profession);

/// The wheel points that the week's recharge has earned.
Int pointsEarned(const CelebrationWheel& wheels, Int rechargedRmb);

struct WheelFunds {
    Int points = 0;
    /// Of the wheel in question.
    Int tickets = 0;

    bool operator==(const WheelFunds&) const = default;
};

/// What is left after one draw, or none if the player cannot pay for it. Points are spent before tickets.
std::optional<WheelFunds> afterDraw(const Wheel& wheel, WheelFunds funds);

}  // namespace rules::activities
