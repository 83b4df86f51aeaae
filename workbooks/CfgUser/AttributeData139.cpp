#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// No code here is a profession's, so each level has one row.
void write(AttributeSheet& sheet) {
    const Since<> everyEleventhLevel{{1, 4500}, {11, 4517}, {22, 4534}, {33, 4552}, {44, 4570}};
    const Curve growth = smoothThrough({{1, 20}, {2, 40}, {46, 1053}});
    for (const Int level : range(1, 46)) {
        AttributeSet row{{o, everyEleventhLevel[level]}, {p, growth[level].rounded()}};
        row[e5] = (row[p] * 2.5_r).rounded();
        row[e6] = (row[e5] * 0.06_r).rounded();
        sheet.add(1390000000 + level, row);
    }
}

const Export kExport{attributeTable(139).value(), write};

}  // namespace
}  // namespace workbooks::attributes
