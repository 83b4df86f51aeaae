/*
 * Gives four activities a priority each; by number, the last two rows fall between the first two,
 * which the id order hides.
 */
#include "common/Workbook.h"
#include "rules/activities/Priority.h"

namespace workbooks {
namespace {

using namespace rules::activities;

void write(RowSheet<ActivityPriority>& sheet) {
    sheet.add(900000116, {.priority = 10});
    sheet.add(900000125, {.priority = 20});
    sheet.add(900000166, {.priority = 11});
    sheet.add(900000175, {.priority = 12});
}

const Export kExport{ActivityPriorityData, write};

}  // namespace
}  // namespace workbooks
