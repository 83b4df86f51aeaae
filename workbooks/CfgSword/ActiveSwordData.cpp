/*
 * Writes one row for each of the eight artifacts, deriving item, name and skin from its place in
 * the list.
 */
#include "common/Workbook.h"
#include "rules/growth/Artifacts.h"

namespace workbooks {
namespace {

using namespace rules::growth;

void write(RowSheet<Artifact>& sheet) {
    const char* const names[] = {"承影剑", "纯钧剑", "鱼肠剑", "龙渊剑",
                                 "泰阿剑", "赤霄剑", "湛卢剑", "太初剑"};
    for (const auto [step, type] : numbered(1, 8)) {
        // Items count up while skins count down: step 2 gives item 60271003 and skin 79583.
        sheet.add(type, {.req_item_type = 60271001 + step, .name = names[step], .skin_id = 79585 - step});
    }
}

const Export kExport{ActiveSwordData, write};

}  // namespace
}  // namespace workbooks
