#pragma once

// What every workbook is written with.

#include <algorithm>

#include <fmt/core.h>

#include "common/Export.h"
#include "common/Ratio.h"
#include "common/Series.h"
#include "rules/common/Profession.h"
#include "rules/common/ServerAge.h"

namespace workbooks {

using namespace rules;
using table::GroupSheet;
using table::RowSheet;

}  // namespace workbooks
