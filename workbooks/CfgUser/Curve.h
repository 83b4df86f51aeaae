#pragma once

#include <functional>

#include "common/Ratio.h"
#include "common/Series.h"

namespace workbooks::attributes {

/// An exact value for each level of a series. Levels count from 1.
class Curve {
public:
    /// The same value at every level.
    Curve(Int value);
    Curve(const Ratio& value);
    explicit Curve(std::function<Ratio(Int level)> law);

    Ratio operator[](Int level) const;

    /// This curve up to `lastLevel`, and `later` beyond it, which counts its levels on from there.
    Curve then(Int lastLevel, const Curve& later) const;

    /// Each value to the nearest multiple of `unit`, a half going up.
    Curve rounded(Int unit = 1) const;

    Curve operator*(const Ratio& factor) const;
    Curve operator/(const Ratio& divisor) const;

private:
    std::function<Ratio(Int)> law_;
};

struct Point {
    Int level;
    Ratio value;
};

/// The coefficients are those of 1, the level, its square and so on.
Curve polynomial(std::initializer_list<Ratio> coefficients);

/// The polynomial of the lowest degree that passes through the points.
Curve smoothThrough(std::initializer_list<Point> points);

/// Even steps from each point to the next.
Curve straightThrough(std::initializer_list<Point> points);

/// The values of the levels 1, 2, 3 and so on.
Curve listed(std::initializer_list<Ratio> values);

/// Curves or plain values that each hold from their level up to the next one's.
Curve stretches(const Since<Curve>& curves);

/// 0 below `level`, for a code that a set gains only there.
Curve joiningAt(Int level, const Curve& value);

}  // namespace workbooks::attributes
