#pragma once

#include <optional>
#include <span>

#include "rules/attributes/AttributeSet.h"

namespace rules::attributes {

using AttributeTable = table::OneLevel<AttributeSet>;

/// The weight of each code, per ten thousand, keyed by profession code.
inline constexpr AttributeTable AttributeData0{"AttributeData0", "CfgUser"};

/// The row of `AttributeData0` that weighs every code, for no profession in particular.
inline constexpr Int kEveryCodeWeights = 10;

/// The numbers NNN of the tables `AttributeData<NNN>`, ascending.
std::span<const Int> attributeTableNumbers();

/// `AttributeData<number>`, if there is such a table.
std::optional<AttributeTable> attributeTable(Int number);

/// An id in the usual layout: the table's number, a two-digit group, profession digit 0 and a four-digit
/// index.
constexpr Int attributeSetId(Int tableNumber, Int group, Int index) {
    return tableNumber * 10000000 + group * 100000 + index;
}

/// The number of the table that holds an attribute set id: its first three digits.
constexpr Int tableNumberOf(Int attrId) {
    return attrId / 10000000;
}

/// The key of the profession's row for an id that is written, as referring tables do, with profession
/// digit 0.
Int rowKey(Int attrId, Profession profession);

/// The set that `attrId` grants a character. None for the id 0, or if the table has no such row.
std::optional<AttributeSet> resolveAttributeSet(const Tables& tables, Int attrId, Profession profession);

/// The set as one number: the sum of its values, each by the profession's weight for its code.
double rateAttributeSet(const Tables& tables, const AttributeSet& set, Profession profession);

}  // namespace rules::attributes
