/*
 * Exports forty suit levels, each with its attribute set and a required level of ten times its own
 * number, so the last asks for 400.
 */
#include "common/Workbook.h"
#include "rules/attributes/AttributeTables.h"
#include "rules/growth/Equipment.h"

namespace workbooks {
namespace {

using namespace rules::growth;

void write(RowSheet<SuitLevel>& sheet) {
    for (const Int level : range(1, 40)) {
        sheet.add(level, {.req_level = 10 * level, .attr_id = attributes::attributeSetId(121, 0, level)});
    }
}

const Export kExport{AdditionSuitData, write};

}  // namespace
}  // namespace workbooks
