#pragma once

#include <concepts>

#include "table/Value.h"

namespace workbooks {

/// An exact fraction, so that content comes out the same on every machine and is rounded only where it says
/// so. A result too large to hold fails the export. Decimals are written `0.625_r`.
class Ratio {
public:
    Ratio(std::integral auto whole) : numerator_(whole) {}
    Ratio(table::Int numerator, table::Int denominator);

    /// To the nearest whole number, a half going up.
    table::Int rounded() const;
    table::Int floored() const;
    table::Int ceiled() const;

    friend Ratio operator+(const Ratio& left, const Ratio& right);
    friend Ratio operator-(const Ratio& left, const Ratio& right);
    friend Ratio operator*(const Ratio& left, const Ratio& right);
    friend Ratio operator/(const Ratio& left, const Ratio& right);
    friend bool operator==(const Ratio& left, const Ratio& right) = default;
    friend bool operator<(const Ratio& left, const Ratio& right);

private:
    __extension__ using Wide = __int128;

    static Ratio reduced(Wide numerator, Wide denominator);

    Wide numerator_;
    Wide denominator_ = 1;
};

Ratio operator""_r(const char* decimal);

}  // namespace workbooks
