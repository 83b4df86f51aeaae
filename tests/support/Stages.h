#pragma once

#include "support/Content.h"

namespace rules {

/// The body under a stage key of an activity. A missing one fails the test.
template <class Root>
const auto& stageOf(const table::HandWritten<Root>& table, Int key) {
    return content()[table].stages.bodies.at(key);
}

/// The positions 1 to `last`.
inline std::vector<Int> upTo(Int last) {
    std::vector<Int> positions;
    for (Int position = 1; position <= last; ++position) positions.push_back(position);
    return positions;
}

}  // namespace rules
