#include "CfgUser/SkinSets.h"

namespace workbooks::attributes {
namespace {

// The flying-sword skins that table 196 does not hold.
const Export kExport{attributeTable(312).value(), [](AttributeSheet& sheet) { addSkinSets(sheet, 312); }};

}  // namespace
}  // namespace workbooks::attributes
