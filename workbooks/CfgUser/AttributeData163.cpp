#include "CfgUser/SkinSets.h"

namespace workbooks::attributes {
namespace {

// Most mount skins.
void write(AttributeSheet& sheet) {
    addSkinSets(sheet, 163);

    // At level 1 of skin 110, the warrior's and the magic user's defence minimums lie 2 above the curve.
    sheet.edit(1630110001)[i] = 11426;
    sheet.edit(1630110001)[k] = 6856;
    sheet.edit(1630120001)[i] = 6856;
    sheet.edit(1630120001)[k] = 11426;
}

const Export kExport{attributeTable(163).value(), write};

}  // namespace
}  // namespace workbooks::attributes
