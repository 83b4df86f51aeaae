#pragma once

#include "common/Workbook.h"
#include "rules/activities/Records.h"

namespace workbooks::activities {

using namespace rules::activities;

/// One of each item.
Rewards oneOfEach(const Ids& items);

/// One of each of `singles`, then `rest`.
Rewards followedBy(const Ids& singles, const Rewards& rest);

/// Marks every item of the list as a top prize.
TopPrizes allOf(const Rewards& rewards);
TopPrizes allOf(const Ids& items);

}  // namespace workbooks::activities
