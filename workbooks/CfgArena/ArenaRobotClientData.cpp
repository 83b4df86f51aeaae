/*
 * Exports five robots, each with a name and the codes for its looks, which are computed from
 * profession and sex.
 */
#include "common/Workbook.h"
#include "rules/arena/Ladder.h"

namespace workbooks::arena {
namespace {

using namespace rules::arena;

/// All robots wear the same set, each in the version for its body.
Robot robot(Text name, Profession profession, Sex sex) {
    const Int code = codeOf(profession);
    const auto sexDigit = static_cast<Int>(sex);
    // The weapon depends on the profession alone, the other two on the sex as well. Code 2 with
    // sex digit 1 gives look 21, weapon 1012210 and clothes 1022211.
    return {.name = name,
            .look = 10 * code + sexDigit,
            .weapon_look = 1010210 + 1000 * code,
            .clothes_look = 1020210 + 1000 * code + sexDigit};
}

void write(RowSheet<Robot>& sheet) {
    sheet.add(1, robot("铁血★战狂", Profession::Warrior, Sex::Male));
    sheet.add(2, robot("紫霄々惊雷", Profession::Magic, Sex::Male));
    sheet.add(3, robot("逍遥阁の清风", Profession::Priest, Sex::Male));
    sheet.add(4, robot("巾帼☆胭脂虎", Profession::Warrior, Sex::Female));
    sheet.add(5, robot("月影ゞ霜儿", Profession::Magic, Sex::Female));
}

const Export kExport{ArenaRobotClientData, write};

}  // namespace
}  // namespace workbooks::arena
