#include "CfgUser/SkinSets.h"

namespace workbooks::attributes {
namespace {

// The mount skins that table 163 does not hold.
const Export kExport{attributeTable(304).value(), [](AttributeSheet& sheet) { addSkinSets(sheet, 304); }};

}  // namespace
}  // namespace workbooks::attributes
