#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// The ten-thousands digit names a kind of set here, not a profession.
void write(AttributeSheet& sheet) {
    sheet.add(1880010001, {{a, 600}});
    sheet.add(1880010002, {{a, 540}});
    sheet.add(1880010003, {{a, 480}});
    sheet.add(1880010011, {{a, 200}});
    sheet.add(1880010012, {{a, 400}});
    sheet.add(1880010013, {{a, 600}});

    sheet.add(1880020001, {{a, 10000000}});

    sheet.add(1880030001, {{a, 6000}});
    // clang-format off
    //                               hit points   attack              defence
    sheet.add(1880030002, commonRow({   10000000,   237380,   395633,       0, {{q, 99}}}));
    sheet.add(1880030011, commonRow({14895516000, 13585153, 17975255, 2005070, {{q, 99}}}));
    sheet.add(1880030012, commonRow({14895516000, 17585153, 35975255, 2005070, {{q, 99}}}));
    // clang-format on
}

const Export kExport{attributeTable(188).value(), write};

}  // namespace
}  // namespace workbooks::attributes
