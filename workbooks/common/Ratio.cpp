/*
 * Does exact arithmetic on 128-bit numerators and denominators. Results pass through `reduced`,
 * which leaves them in lowest terms with a positive denominator. The memberwise `==`, the sign
 * test in `<` and the rounding in `floored` all depend on that form.
 */
#include "common/Ratio.h"

#include <string_view>
#include <utility>

namespace workbooks {
namespace {

using table::Int;
__extension__ using Wide = __int128;

void checkFits(bool overflowed) {
    if (overflowed) throw table::TableError("a fraction has grown too large");
}

// Products are checked before they are reduced, so a calculation can fail although its reduced
// result would fit.
Wide times(Wide left, Wide right) {
    Wide product = 0;
    checkFits(__builtin_mul_overflow(left, right, &product));
    return product;
}

}  // namespace

Ratio::Ratio(Int numerator, Int denominator) : Ratio(reduced(numerator, denominator)) {}

Ratio Ratio::reduced(Wide numerator, Wide denominator) {
    if (denominator == 0) throw table::TableError("a fraction is divided by 0");
    Wide divisor = denominator;
    // Euclid's algorithm may end on a divisor of either sign. Giving it the denominator's sign
    // makes the new denominator positive: 6/-4 has the divisor -2 and becomes -3/2. A numerator of
    // 0 skips the loop and gives 0/1.
    for (Wide rest = numerator; rest != 0;) divisor = std::exchange(rest, divisor % rest);
    if ((divisor < 0) != (denominator < 0)) divisor = -divisor;

    Ratio ratio = 0;
    ratio.numerator_ = numerator / divisor;
    ratio.denominator_ = denominator / divisor;
    return ratio;
}

Int Ratio::floored() const {
    // Integer division cuts towards 0, so a negative remainder takes one more off: -3/2 gives -1 -
    // 1 = -2.
    const Wide whole = numerator_ / denominator_ - (numerator_ % denominator_ < 0);
    checkFits(whole != static_cast<Int>(whole));
    return static_cast<Int>(whole);
}

Int Ratio::rounded() const {
    return (*this + Ratio(1, 2)).floored();
}

Int Ratio::ceiled() const {
    return -(0 - *this).floored();
}

Ratio operator+(const Ratio& left, const Ratio& right) {
    Wide sum = 0;
    checkFits(__builtin_add_overflow(times(left.numerator_, right.denominator_),
                                     times(right.numerator_, left.denominator_), &sum));
    return Ratio::reduced(sum, times(left.denominator_, right.denominator_));
}

Ratio operator-(const Ratio& left, const Ratio& right) {
    return left + right * -1;
}

Ratio operator*(const Ratio& left, const Ratio& right) {
    return Ratio::reduced(times(left.numerator_, right.numerator_),
                          times(left.denominator_, right.denominator_));
}

Ratio operator/(const Ratio& left, const Ratio& right) {
    return left * Ratio::reduced(right.denominator_, right.numerator_);
}

bool operator<(const Ratio& left, const Ratio& right) {
    return (left - right).numerator_ < 0;
}

// Reads the literal's own characters, so no binary floating point comes in: `1.3_r` becomes 13 /
// 10. Exponents and digit separators are refused.
Ratio operator""_r(const char* decimal) {
    Ratio value = 0;
    Ratio scale = 1;
    bool afterPoint = false;
    for (const char c : std::string_view(decimal)) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (c < '0' || c > '9') throw table::TableError(std::string(decimal) + " is not a plain decimal");
        value = value * 10 + (c - '0');
        if (afterPoint) scale = scale * 10;
    }
    return value / scale;
}

}  // namespace workbooks
