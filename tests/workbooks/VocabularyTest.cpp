/*
 * Checks the helpers that the workbooks are written with: exact fractions with their rounding, and
 * lookups that fail outside their series instead of returning a wrong number.
 */
#include "common/Workbook.h"
#include "support/Errors.h"

namespace workbooks {
namespace {

using support::FailsWith;

TEST(Ratio, IsExactAndRoundsHalvesUp) {
    EXPECT_EQ(0.1_r + 0.2_r, Ratio(3, 10));
    EXPECT_EQ((2.5_r).rounded(), 3);
    EXPECT_EQ((2.499_r).rounded(), 2);
    // -3.5 goes down to -4, not towards zero.
    EXPECT_EQ(Ratio(7, -2).floored(), -4);
    EXPECT_EQ(Ratio(7, 2).ceiled(), 4);
    // The product exceeds 64 bits, but only the final result has to fit.
    EXPECT_EQ((Ratio(14895516000) * 14895516000 / 14895516000).floored(), 14895516000);
    EXPECT_THAT([] { (Ratio(14895516000) * 14895516000).floored(); }, FailsWith("too large"));
}

TEST(Series, APlaceOutsideTheSeriesFailsTheExport) {
    const Steps steps{.from = 30, .by = 10, .runs = {2, 1}};
    const Since since{{801, 20}, {805, 35}};
    EXPECT_EQ((Ids{steps[1], steps[2], since[804], since[805]}), (Ids{30, 40, 20, 35}));
    EXPECT_THAT([&] { steps[3]; }, FailsWith("does not reach 3"));
    EXPECT_THAT([&] { since[800]; }, FailsWith("does not reach 800"));
    // Steps of 10 from 10 pass over 25.
    EXPECT_THAT([] { range(10, 25, 10); }, FailsWith("does not reach 25"));
}

}  // namespace
}  // namespace workbooks
