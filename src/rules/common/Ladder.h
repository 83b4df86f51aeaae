#pragma once

#include <optional>

#include "rules/common/Types.h"

// A ladder is a group whose positions are its levels: `ladder.atPosition(level)` is the record of a level,
// which holds the gate and the cost of reaching it and what is held at it.
namespace rules {

/// None for the empty ladder that an unknown key gives.
template <class Record>
std::optional<Int> topLevel(const Group<Record>& ladder) {
    if (ladder.empty()) return std::nullopt;
    return static_cast<Int>(ladder.size());
}

/// The record of the highest level whose `gate`, a lower bound, `reached` meets.
template <class Ladder, class Record, class Measure>
std::optional<Record> highestLevelMet(const Ladder& ladder, Measure Record::*gate, Measure reached) {
    for (std::size_t index = ladder.size(); index-- > 0;) {
        Record record = ladder[index];
        if (record.*gate <= reached) return record;
    }
    return std::nullopt;
}

}  // namespace rules
