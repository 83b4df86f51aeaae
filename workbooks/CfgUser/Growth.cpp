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

Curve skinGrowth() {
    return polynomial({0, 900, 80, 3}) / 20000;
}

}  // namespace workbooks::attributes
