/*
 * Builds curves as functions that work out a level's value only when it is read. Each operation
 * wraps a copy of the function it starts from in a new one, so a chain built from temporaries
 * stays valid. A level that a curve does not cover therefore fails at the read, not while the
 * curve is built.
 */
#include "CfgUser/Curve.h"

namespace workbooks::attributes {

Curve::Curve(Int value) : Curve(Ratio(value)) {}

Curve::Curve(const Ratio& value) : law_([value](Int) { return value; }) {}

Curve::Curve(std::function<Ratio(Int)> law) : law_(std::move(law)) {}

Ratio Curve::operator[](Int level) const {
    return law_(level);
}

// The later curve begins again at its own level 1: with a `lastLevel` of 5, level 6 reads
// `later[1]`.
Curve Curve::then(Int lastLevel, const Curve& later) const {
    return Curve(
        [=, law = law_](Int level) { return level <= lastLevel ? law(level) : later[level - lastLevel]; });
}

Curve Curve::rounded(Int unit) const {
    return Curve([=, law = law_](Int level) { return Ratio((law(level) / unit).rounded() * unit); });
}

Curve Curve::operator*(const Ratio& factor) const {
    return Curve([=, law = law_](Int level) { return law(level) * factor; });
}

Curve Curve::operator/(const Ratio& divisor) const {
    return *this * (1 / divisor);
}

Curve polynomial(std::initializer_list<Ratio> coefficients) {
    return Curve([coefficients = std::vector(coefficients)](Int level) {
        Ratio sum = 0;
        Int power = 1;
        for (const Ratio& coefficient : coefficients) {
            sum = sum + coefficient * power;
            power *= level;
        }
        return sum;
    });
}

Curve smoothThrough(std::initializer_list<Point> points) {
    return Curve([points = std::vector(points)](Int level) {
        Ratio sum = 0;
        for (const Point& point : points) {
            Ratio term = point.value;
            for (const Point& other : points) {
                // Lagrange's form: a point's term equals its value at its own level and 0 at the
                // other points' levels. Through (1, 10) and (2, 20), level 3 gives -10 + 40 = 30.
                // Two points at one level fail with a division by 0.
                if (&other != &point) term = term * Ratio(level - other.level, point.level - other.level);
            }
            sum = sum + term;
        }
        return sum;
    });
}

Curve straightThrough(std::initializer_list<Point> points) {
    return Curve([points = std::vector(points)](Int level) {
        for (std::size_t next = 1; next < points.size(); ++next) {
            const Point& from = points[next - 1];
            const Point& to = points[next];
            if (from.level <= level && level <= to.level) return smoothThrough({from, to})[level];
        }
        throwNotCovered(level);
    });
}

Curve listed(std::initializer_list<Ratio> values) {
    return Curve([values = std::vector(values)](Int level) {
        if (level < 1 || level > std::ssize(values)) throwNotCovered(level);
        return values[level - 1];
    });
}

Curve stretches(const Since<Curve>& curves) {
    // The chosen curve is read at the full level, not counted from where its stretch starts as in
    // `then`.
    return Curve([curves](Int level) { return curves[level][level]; });
}

Curve joiningAt(Int level, const Curve& value) {
    return stretches({{1, 0}, {level, value}});
}

}  // namespace workbooks::attributes
