#include "CfgArena/Grades.h"
#include "rules/arena/Ladder.h"

namespace workbooks::arena {
namespace {

using namespace rules::arena;

/// How much more score a level needs than the one below. In the last tier every level is a longer step.
Int scoreStep(Int tier, Int level) {
    const Since<> ofTier{{1, 35}, {2, 50}, {3, 70}, {4, 95}, {5, 110}};
    return Rises{.from = ofTier[tier], .by = 5, .at = range(47, 60)}[level];
}

void write(RowSheet<ArenaLevel>& sheet) {
    Int level = 0;
    Int score = 0;
    for (const Grade& grade : grades()) {
        for (const Int star : range(1, kStarsPerGrade)) {
            ++level;
            score += scoreStep(grade.tier, level);
            sheet.add(level, {.stage = grade.number,
                              .big_stage = grade.tier,
                              .req_score = score,
                              .desc = fmt::format("{}{}星", grade.name, star)});
        }
    }
}

const Export kExport{ArenaLevelData, write};

}  // namespace
}  // namespace workbooks::arena
