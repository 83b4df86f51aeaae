/*
 * Fills the skill table: one SkillSheet wraps the stored rows, and each group of skills adds its
 * own to it in turn.
 */
#include "CfgMagic/MagicTypeData/SkillSheet.h"

namespace workbooks::skills {
namespace {

using rules::skills::MagicTypeData;

void write(GroupSheet<StoredRow>& stored) {
    SkillSheet sheet(stored);
    addAttacks(sheet);
    addPassives(sheet);
    addTriggered(sheet);
    addMountSkills(sheet);
    addMonsterSkills(sheet);
}

const Export kExport{table::TwoLevels<StoredRow>{MagicTypeData.name, MagicTypeData.workbook}, write};

}  // namespace
}  // namespace workbooks::skills
