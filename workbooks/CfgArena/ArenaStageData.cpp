/*
 * Exports two stages with their merge counts, 0 both ways for the first and 1 both ways for the
 * second.
 */
#include "common/Workbook.h"
#include "rules/arena/Ladder.h"

namespace workbooks::arena {
namespace {

using namespace rules::arena;

void write(RowSheet<ArenaStage>& sheet) {
    sheet.add(1, {.down_merge_times = 0, .up_merge_times = 0});
    sheet.add(2, {.down_merge_times = 1, .up_merge_times = 1});
}

const Export kExport{ArenaStageData, write};

}  // namespace
}  // namespace workbooks::arena
