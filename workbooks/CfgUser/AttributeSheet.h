#pragma once

#include "common/Workbook.h"
#include "rules/attributes/AttributeTables.h"

namespace workbooks::attributes {

using namespace rules::attributes;
using enum Code;

using AttributeSheet = RowSheet<AttributeSet>;

/// By how much a profession's value of `code` differs from the set's plain value: warriors have more hit
/// points and defence, magic users more magic defence, and priests stand between.
Ratio professionFactor(Code code, Profession profession);

/// Each code's plain value as a multiple of a row's base. The attack is written as the warrior's.
using Proportions = std::vector<std::pair<Code, Ratio>>;

/// One profession's row of a set: each code is its proportion of `base` by the profession's factor, rounded
/// once, and the attack stands under the profession's own codes.
AttributeSet professionRow(const Ratio& base, const Proportions& proportions, Profession profession);

}  // namespace workbooks::attributes
