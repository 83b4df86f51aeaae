#include "common/ByLevel.h"
#include "common/Workbook.h"
#include "rules/attributes/AttributeTables.h"
#include "rules/growth/Artifacts.h"

namespace workbooks {
namespace {

using namespace rules::growth;

// Every ten levels ask for the next fs level. Each later artifact adds a tenth to the first one's costs.
void write(GroupSheet<ArtifactLevel>& sheet) {
    const Rises fsLevel{.from = 1, .by = 1, .at = {11, 21}};
    // clang-format off
    const ByLevel cost{ 5,  6,  7,  8,  9, 11, 12, 13, 15, 16,
                       26, 26, 27, 28, 29, 30, 31, 32, 33, 33,
                       50, 52};
    // clang-format on
    for (const auto [step, type] : numbered(1, 8)) {
        std::vector<ArtifactLevel> ladder;
        for (const Int level : cost.levels()) {
            ladder.push_back({.level = level,
                              .req_fs_lv = fsLevel[level],
                              .req_item_type = 60272001,
                              .req_num = (cost[level] * (1 + 0.1_r * step)).rounded(),
                              .attribute_id = attributes::attributeSetId(153, type, level)});
        }
        sheet.add(type, ladder);
    }
}

const Export kExport{ArtifactsLevelData, write};

}  // namespace
}  // namespace workbooks
