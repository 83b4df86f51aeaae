/*
 * Writes a single record and sets nothing but its id here.
 */
#include "common/Workbook.h"
#include "rules/attributes/AttributeBase.h"

namespace workbooks {
namespace {

using namespace rules::attributes;

AttributeBase write() {
    return {.id = 1};
}

const Export kExport{AttributeBaseData, write};

}  // namespace
}  // namespace workbooks
