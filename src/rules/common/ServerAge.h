#pragma once

#include <compare>

#include "rules/common/Types.h"

namespace rules {

/// A merge count that no server reaches: content gated by it never opens.
inline constexpr Int kNeverMergeCount = 99;
/// The greatest day that tables name: as a lower bound on a day count it is never met, as an upper bound it
/// is no end.
inline constexpr Int kLastDay = 999;
/// A last day, or last day code, that lasts across all later merges.
inline constexpr Int kForever = 99999;

/// A day in a server's life. Ordered by merge count first, so what has opened stays open after a merge.
struct ServerDay {
    Int mergeCount = 0;
    /// The open day before any merge, the merge day after one.
    Int day = 0;

    auto operator<=>(const ServerDay&) const = default;
};

/// The age of the player's server. Both day counts start at 1.
struct ServerAge {
    Int openDay = 1;
    Int mergeCount = 0;
    /// Restarts with every merge; 0 on a server that has never merged.
    Int mergeDay = 0;

    ServerDay today() const { return {mergeCount, mergeCount == 0 ? openDay : mergeDay}; }
};

/// 0 is no gate. For a level, a count or an amount; a day count has `dayGateMet`.
bool lowerGateMet(Int gate, Int value);

/// 0, `kLastDay` and `kForever` are no end.
bool upperBoundMet(Int bound, Int value);

/// A lower gate on a day count of `kLastDay` stays shut on every day.
bool neverMet(Int dayGate);

/// A lower gate on a day count: 0 is no gate, and a gate that is never met stays shut however old the server.
bool dayGateMet(Int gate, Int day);

/// Both ends belong to the window.
bool dayWindowMet(Int gate, Int bound, Int day);

/// A merge gate, or the first day of a day code, with a count of `kNeverMergeCount` or a day of `kLastDay`
/// stays shut at every server age.
bool neverMet(ServerDay mergeGate);

/// Met from merge day `gate.day` of merge count `gate.mergeCount` on, and after every later merge, unless it
/// is never met. A count of 0 is otherwise no gate.
bool mergeGateMet(ServerDay gate, ServerAge age);

/// The day as one number: the merge count in the thousands, then the day. The day stops at `kLastDay`, so
/// that it never reads as a day of the next merge count.
Int dayCode(ServerDay day);

ServerDay dayOfCode(Int dayCode);

}  // namespace rules
