#pragma once

#include <string>

#include "common/Workbook.h"

namespace workbooks::arena {

/// What the ladder and the prize tables both say of a grade.
struct Grade {
    /// From 1, over the whole ladder.
    Int number;
    Int tier;
    /// Counts the grade within its tier.
    std::string name;
    Int color;
};

/// All grades, the lowest first.
std::vector<Grade> grades();

std::string topPlaceName(Int place);

inline constexpr Int kTopPlaceColor = 1;

}  // namespace workbooks::arena
