#include "CfgUser/SkinSets.h"

namespace workbooks::attributes {
namespace {

// Most flying-sword skins.
const Export kExport{attributeTable(196).value(), [](AttributeSheet& sheet) { addSkinSets(sheet, 196); }};

}  // namespace
}  // namespace workbooks::attributes
