/*
 * Turns the levels of a skill into stored rows. Each level is built in full from the common skill
 * and the optional callback, then cells that equal level 1 are emptied. The other helpers format
 * icon paths and decimals for descriptions.
 */
#include "CfgMagic/MagicTypeData/SkillSheet.h"

namespace workbooks::skills {
namespace {

StoredRow fullRow(const Skill& skill) {
    return table::fromValue<StoredRow>(table::toValue(skill));
}

StoredRow deltaRow(StoredRow row, const StoredRow& levelOne) {
    for (std::size_t index = 0; index < row.cells.size(); ++index) {
        if (row.cells[index] == levelOne.cells[index]) row.cells[index].reset();
    }
    return row;
}

}  // namespace

void SkillSheet::add(Int type, Int topLevel, const Skill& common, const AtLevel& atLevel) {
    std::vector<StoredRow> rows;
    for (const Int level : range(1, topLevel)) {
        Skill skill = common;
        skill.type = type;
        skill.level = level;
        if (atLevel) atLevel(skill, level);
        // The comparison is with level 1, not with the level before, so the full row must be the
        // first one pushed.
        rows.push_back(level == 1 ? fullRow(skill) : deltaRow(fullRow(skill), rows.front()));
    }
    stored_.add(type, std::move(rows));
}

Text icon(std::string_view name) {
    return fmt::format("icon/magic/{}.png", name);
}

std::string decimal(Int count, Int per) {
    // Rounding happens once, in hundredths: 186 over 50 gives 372, written 3.72, and 52 over 10
    // gives 520, written 5.2.
    const Int hundredths = Ratio(100 * count, per).rounded();
    if (hundredths % 100 == 0) return std::to_string(hundredths / 100);
    if (hundredths % 10 == 0) return fmt::format("{}.{}", hundredths / 100, hundredths / 10 % 10);
    return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

}  // namespace workbooks::skills
