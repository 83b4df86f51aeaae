#include "common/Workbook.h"
#include "rules/liveness/DailyCalendar.h"

namespace workbooks::liveness {
namespace {

using namespace rules::liveness;

// The sheet has no rows, and is exported all the same.
void write(RowSheet<Settlement>&) {}

const Export kExport{ActivitySettleData, write};

}  // namespace
}  // namespace workbooks::liveness
