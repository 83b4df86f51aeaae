#pragma once

#include "common/Series.h"

namespace workbooks {

/// A column of a ladder: one value for each level, from level 1 on.
class ByLevel {
public:
    /// So many levels, each `by` above the one before.
    struct Climb {
        Int by;
        Int times;
    };

    ByLevel(std::initializer_list<Int> values) : values_(values) {}

    /// Starts as `first` and takes the climbs in turn: `{{100, 2}, {80, 3}}` rises by 100 twice, then by 80
    /// three times.
    static ByLevel climbing(Int first, std::initializer_list<Climb> climbs);

    Int operator[](Int level) const;
    Ids levels() const;

private:
    Ids values_;
};

}  // namespace workbooks
