/*
 * Gives each id of a short range in table 143 the same single value.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    for (const Int set : range(1430000001, 1430000005)) sheet.add(set, {{a, 60000000}});
}

const Export kExport{attributeTable(143).value(), write};

}  // namespace
}  // namespace workbooks::attributes
