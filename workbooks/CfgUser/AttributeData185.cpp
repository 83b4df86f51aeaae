/*
 * Adds ten sets from stated values, not curves. The numbers do not rise throughout: set 5 is far
 * below set 4, and sets 8 and 9 are equal.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    // The attack minimum is 0.6 of the maximum, so 100675 gives 60405. The extra codes come by
    // value, so q can be added to them here. The braces fill CommonRow by position, and hit points
    // above 6 billion need more than 32 bits.
    const auto add = [&](Int set, Int hitPoints, Int attackMax, Int defence, AttributeSet others) {
        others[q] = 99;
        sheet.add(set, commonRow({hitPoints, (attackMax * 0.6_r).rounded(), attackMax, defence, others}));
    };
    // clang-format off
    add(1850000001,   33093000,  100675,   3624, {{a3, 1500}});
    add(1850000002, 1645233000,  940000, 363887, {{a3, 4000}, {h6, 2200}});
    add(1850000003, 2108490000, 1081320, 406243, {{a3, 4000}, {h6, 2300}});
    add(1850000004, 2847296100, 1368588, 448841, {{a3, 4000}, {h6, 2400}});
    add(1850000005,  154524000,  295144,  81848, {{a3, 1500}});
    add(1850000006, 3282012000, 1533793, 492535, {{a3, 4000}, {h6, 2500}});
    add(1850000007, 3980113500, 1772863, 527915, {{a3, 4000}, {h6, 2600}});
    add(1850000008, 5839033200, 2558588, 624347, {{a3, 4000}, {h6, 2800}});
    add(1850000009, 5839033200, 2558588, 624347, {{a3, 4000}, {h6, 2800}});
    add(1850000010, 6328657500, 2935430, 658340, {{a3, 4000}, {h6, 3000}});
    // clang-format on
}

const Export kExport{attributeTable(185).value(), write};

}  // namespace
}  // namespace workbooks::attributes
