/*
 * Finds one level of a skill and reads its flag bits and description.
 */
#include "rules/skills/Skills.h"

namespace rules::skills {
namespace {

bool hasBit(Int bits, int bit) {
    // The range is tested first, as a shift by a negative count is undefined. For bits 5, bits 0
    // and 2 are set and bit 1 is not.
    return bit >= 0 && bit < 64 && (bits >> bit & 1) != 0;
}

}  // namespace

std::optional<Skill> findSkill(const Tables& tables, Int type, Int level) {
    if (type == kNoSkill) return std::nullopt;
    return tables[MagicTypeData].find(type).atPosition(level);
}

bool hasFlag(const Skill& skill, int bit) {
    return hasBit(skill.flag, bit);
}

bool hasTargetFlag(const Skill& skill, int bit) {
    return hasBit(skill.target_flag, bit);
}

std::string_view descriptionOf(const Skill& skill) {
    // A number in `desc` gives a null pointer here.
    const Text* text = std::get_if<Text>(&skill.desc);
    return text ? text->str() : std::string_view();
}

}  // namespace rules::skills
