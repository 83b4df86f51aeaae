#pragma once

#include "common/ByLevel.h"
#include "common/Workbook.h"
#include "rules/skills/Skills.h"

namespace workbooks::skills {

using rules::skills::Skill;

/// A row as it is stored: the columns of `Skill`, each of which may be left out.
struct StoredRow {
    static constexpr bool kPositional = false;
    static constexpr auto kFieldNames = Skill::kFieldNames;

    std::array<std::optional<std::variant<Int, Text>>, kFieldNames.size()> cells;

    template <class Visitor>
    void forEachField(Visitor&& visitor) {
        for (std::size_t index = 0; index < cells.size(); ++index) visitor(index, cells[index]);
    }
};

/// Takes skills level by level in full, and stores level 1 and what each higher level changes of it.
class SkillSheet {
public:
    /// Fills in what depends on the level.
    using AtLevel = std::function<void(Skill& skill, Int level)>;

    explicit SkillSheet(GroupSheet<StoredRow>& stored) : stored_(stored) {}

    /// Writes the levels 1 to `topLevel` of `type`, each starting from `common`.
    void add(Int type, Int topLevel, const Skill& common, const AtLevel& atLevel = {});

private:
    GroupSheet<StoredRow>& stored_;
};

/// The bit set of these bits, counted from 0.
constexpr Int bits(std::initializer_list<int> numbers) {
    Int set = 0;
    for (const int number : numbers) set |= Int{1} << number;
    return set;
}

/// The behaviour of the skills that work by themselves in combat.
inline constexpr Int kPassive = bits({0, 7, 12, 22});

Text icon(std::string_view name);

/// `count` over `per`, as descriptions write it: up to two decimals, and no trailing zero.
std::string decimal(Int count, Int per);

void addAttacks(SkillSheet& sheet);
void addPassives(SkillSheet& sheet);
void addTriggered(SkillSheet& sheet);
void addMountSkills(SkillSheet& sheet);
void addMonsterSkills(SkillSheet& sheet);

}  // namespace workbooks::skills
