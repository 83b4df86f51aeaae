#pragma once

#include <string>

#include "common/Workbook.h"
#include "rules/arena/Prizes.h"

// What the arena's prize tables have in common.
namespace workbooks::arena {

using namespace rules::arena;
using items::kGold;
using items::kHonour;

/// A resource code that the arena alone pays.
inline constexpr Int kCareerPoints = 19;

/// Both arena stages pay the same.
inline constexpr Int kStages[] = {1, 2};

/// A grade or a top place, with the factor by which its daily and serial prizes are scaled.
struct Rung {
    Int level;
    std::string name;
    Int color;
    Int factor;
};

/// The grades, then the top places up to the first.
std::vector<Rung> rungs();

/// What a rung pays for each unit of its factor.
struct Rates {
    Int honour;
    Int gold;
};

template <class Prize>
void addRungs(GroupSheet<Prize>& sheet, Rates rates) {
    std::vector<Prize> prizes;
    for (const Rung& rung : rungs()) {
        prizes.push_back({.level = rung.level,
                          .prize_ids = {kHonour, kGold},
                          .prize_amouts = {rates.honour * rung.factor, rates.gold * rung.factor},
                          .name = rung.name,
                          .color = rung.color});
    }
    for (const Int stage : kStages) sheet.add(stage, prizes);
}

/// Paid for the first win, and again for five challenges.
FlatPrize participationPrize();

}  // namespace workbooks::arena
