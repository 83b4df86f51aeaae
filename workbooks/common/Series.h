#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "table/Keyed.h"

// The ways in which designers state a series. Asking one for a place that it does not cover fails the export.
namespace workbooks {

using table::Int;
using Ids = std::vector<Int>;

/// `first` to `last`, both included.
Ids range(Int first, Int last, Int step = 1);

/// Several runs of ids, one after the other.
Ids join(std::initializer_list<Ids> runs);

struct Numbered {
    /// Counts from 0.
    Int step;
    Int id;
};

/// For `for (const auto [step, map] : numbered(205, 229))`.
std::vector<Numbered> numbered(const Ids& ids);
std::vector<Numbered> numbered(Int first, Int last);

/// The entries under the keys 1, 2, 3 ...
template <class Entry>
table::Keyed<Entry> keyedFromOne(const std::vector<Entry>& entries) {
    table::Keyed<Entry> keyed;
    for (const Entry& entry : entries) keyed.add(std::ssize(keyed) + 1, entry);
    return keyed;
}

/// A value that holds for a run of steps, then rises by `by` for the next run. Steps count from 0.
struct Steps {
    Int from;
    Int by;
    std::vector<Int> runs;

    Int operator[](Int step) const;
};

/// A value that starts as `from` and rises by `by` at each of the places `at`: map ids, levels or steps.
struct Rises {
    Int from;
    Int by;
    Ids at;

    Int operator[](Int place) const;
};

[[noreturn]] void throwNotCovered(Int place);

/// Values that each hold from their place up to the next one's, such as `{{801, 20}, {805, 35}}`.
template <class T = Int>
class Since {
public:
    Since(std::initializer_list<std::pair<Int, T>> changes) : changes_(changes) {}

    const T& operator[](Int place) const {
        for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
            if (change->first <= place) return change->second;
        }
        throwNotCovered(place);
    }

private:
    std::vector<std::pair<Int, T>> changes_;
};

}  // namespace workbooks
