/*
 * Builds fixed growth shapes from exact coefficients or points, mostly divided so that a chosen
 * level gives 1.
 */
#include "CfgUser/Growth.h"

namespace workbooks::attributes {

Curve gentleGrowth() {
    return polynomial({0, 100, 2, Ratio(2, 75)});
}

Curve briskGrowth() {
    return polynomial({0, 600, 90, 9}) / 120000;
}

Curve steepGrowth() {
    return polynomial({0, 75, 15, 2}) / 11250;
}

Curve lateGrowth() {
    return polynomial({0, 80, Ratio(20, 3), Ratio(2, 9), Ratio(8, 675)});
}

// Covers levels 1 to 27 only. Level 20 lies halfway between 211 and 411, hence the divisor 311.
Curve terracedGrowth() {
    return straightThrough({{1, 10}, {2, 20}, {5, 47}, {7, 79}, {10, 121}, {15, 211}, {25, 411}, {27, 447}}) /
           311;
}

Curve skinGrowth() {
    return polynomial({0, 900, 80, 3}) / 20000;
}

}  // namespace workbooks::attributes
