/*
 * Holds a column as a plain list with level 1 at index 0, and fails the export for levels outside
 * it.
 */
#include "common/ByLevel.h"

namespace workbooks {

ByLevel ByLevel::climbing(Int first, std::initializer_list<Climb> climbs) {
    ByLevel column{first};
    // Each step adds to the last value pushed, so a climb continues from where the previous one
    // ended.
    for (const auto [by, times] : climbs) {
        for (Int i = 0; i < times; ++i) column.values_.push_back(column.values_.back() + by);
    }
    return column;
}

Int ByLevel::operator[](Int level) const {
    if (level < 1 || level > std::ssize(values_)) throwNotCovered(level);
    return values_[level - 1];
}

Ids ByLevel::levels() const {
    return range(1, std::ssize(values_));
}

}  // namespace workbooks
