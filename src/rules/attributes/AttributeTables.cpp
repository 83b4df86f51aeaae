/*
 * Finds the attribute values that an id stands for and weighs a set of them into one score. The
 * leading digits of the id pick the table, the profession's code is added at a decimal place that
 * depends on that table, and the sum is the key of the row. An unknown table or row gives no set,
 * rather than a set of zeros.
 */
#include "rules/attributes/AttributeTables.h"

#include <algorithm>
#include <string>
#include <vector>

namespace rules::attributes {
namespace {

constexpr Int kTableNumbers[] = {100, 101, 102, 103, 104, 105, 106, 108, 110, 112, 120, 121, 127, 128, 129,
                                 131, 132, 133, 135, 138, 139, 141, 143, 144, 145, 146, 149, 150, 151, 152,
                                 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167,
                                 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182,
                                 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 196, 304, 312};

/// What one step of the profession code adds to a key of the table.
Int professionPlace(Int tableNumber) {
    // clang-format off
    switch (tableNumber) {
        case 101: case 102: case 105: case 108: case 158: case 159: return 1;
        // Id 1000000005 with profession code 4 becomes key 1000004005 here.
        case 100: case 103: case 104: case 146:                     return 1000;
        case 139: case 143:                                         return 0;  // No code is a profession's.
        case 110: case 112: case 138: case 185: case 188: case 192: return 0;  // One row serves all.
        // The usual id layout: id 1500300012 with profession code 2 becomes key 1500320012.
        default:                                                    return 10000;
    }
    // clang-format on
}

}  // namespace

std::span<const Int> attributeTableNumbers() {
    return kTableNumbers;
}

std::optional<AttributeTable> attributeTable(Int number) {
    // Built on the first call and kept until the program ends, in the order of kTableNumbers, so
    // that the index found below fits both lists.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Int known : kTableNumbers) all.push_back("AttributeData" + std::to_string(known));
        return all;
    }();
    const Int* found = std::find(std::begin(kTableNumbers), std::end(kTableNumbers), number);
    if (found == std::end(kTableNumbers)) return std::nullopt;
    return AttributeTable{names[found - kTableNumbers], AttributeData0.workbook};
}

// The code is added to the digit and does not replace it, so the digit must still be 0: 1500310012
// with Warrior would give 1500320012, which is Magic's key. Any adds 0 and leaves the id as it is.
Int rowKey(Int attrId, Profession profession) {
    return attrId + codeOf(profession) * professionPlace(tableNumberOf(attrId));
}

std::optional<AttributeSet> resolveAttributeSet(const Tables& tables, Int attrId, Profession profession) {
    const std::optional<AttributeTable> holder = attributeTable(tableNumberOf(attrId));
    // Id 0 ends here, because table number 0 is not in the list.
    if (!holder) return std::nullopt;
    return tables[*holder].find(rowKey(attrId, profession));
}

double rateAttributeSet(const Tables& tables, const AttributeSet& set, Profession profession) {
    // Without a row of weights for the profession, every weight is 0 and so is the score.
    const AttributeSet weights = tables[AttributeData0].find(codeOf(profession)).value_or(AttributeSet());
    long double sum = 0;  // Exact while the products and their sum stay below 2^64, and cannot overflow.
    // The cast comes before the product, so the product is formed in floating point. Value 200 at
    // weight 15000 adds 3000000, which is 300 after the division.
    for (const Code code : kCodes) sum += static_cast<long double>(set[code]) * weights[code];
    return static_cast<double>(sum / kPerTenThousand);
}

}  // namespace rules::attributes
