#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// The two group digits of an id name an artifact; group 00 belongs to none.
void addGroup(AttributeSheet& sheet, Int group, Levels levels, const Ratio& strength) {
    addSeries(sheet,
              {.firstSet = attributeSetId(153, group, 1),
               .levels = levels,
               .extras = {{{a7}, polynomial({180, 16.2_r}) * strength},
                          {{a8}, smoothThrough({{1, 297}, {2, 600}, {60, 43135}, {61, 44652}}) * strength}}});
}

// Each later artifact adds a tenth to the strength of the first, as it does to the costs.
void write(AttributeSheet& sheet) {
    addGroup(sheet, 0, {.warrior = 61}, 1);
    for (const auto [step, artifact] : numbered(1, 8)) {
        addGroup(sheet, artifact, everyProfession(22), 1 + 0.1_r * step);
    }
}

const Export kExport{attributeTable(153).value(), write};

}  // namespace
}  // namespace workbooks::attributes
