#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "rules/common/Ladder.h"

namespace rules::skills {

/// One level of a skill, in full.
///
/// The table stores level 1 whole, and of each higher level only the cells that differ from level 1's. Those
/// that it leaves out are filled in from level 1 on reading, never from the level before.
struct Skill {
    Int type = 0;
    Int level = 0;
    Int sort = 0;
    Text name;
    Int combat_power = 0;
    Int use_mp = 0;
    Int need_status = 0;
    /// Strength and extra parameters, whose meaning is the skill type's own.
    Int power = 0, maxpower = 0, power_addition = 0, data = 0, data1 = 0;
    /// Casting time, application time and cooldown.
    Int intone_ms = 0, apply_ms = 0, cd_ms = 0;
    /// The reach in map cells, and the size and the width of the affected area.
    Int distance = 0, range = 0, width = 0;
    /// Bit sets of the skill's behaviour and of its targets.
    Int flag = 0, target_flag = 0;
    Int client = 0;
    Int sound = 0;
    Int skin = 0;
    /// Effect ids.
    Int ieffect = 0, seffect = 0, teffect = 0;
    /// An image reference.
    Text icon;
    /// Rich text, or a number where the skill has no description.
    std::variant<Int, Text> desc;
    /// A second description line.
    Text spc_desc;
    std::optional<Int> all_power, all_per_power;

    TABLE_RECORD(Skill, groupWide(type), level, groupWide(sort), groupWide(name), groupWide(combat_power),
                 groupWide(use_mp), groupWide(need_status), groupWide(power), groupWide(maxpower),
                 groupWide(power_addition), groupWide(data), groupWide(data1), groupWide(intone_ms),
                 groupWide(apply_ms), groupWide(cd_ms), groupWide(distance), groupWide(range),
                 groupWide(width), groupWide(flag), groupWide(target_flag), groupWide(client),
                 groupWide(sound), groupWide(skin), groupWide(ieffect), groupWide(seffect),
                 groupWide(teffect), groupWide(icon), groupWide(desc), groupWide(spc_desc),
                 groupWide(all_power), groupWide(all_per_power));
};

/// A ladder for each skill type. Only its first stored row repeats the key.
inline constexpr table::TwoLevels<Skill> MagicTypeData{"MagicTypeData", "CfgMagic"};

inline constexpr Int kNoSkill = 0;

/// None for `kNoSkill`, an unknown type, and a level that the type does not have.
std::optional<Skill> findSkill(const Tables& tables, Int type, Int level);

/// Bits count from 0.
bool hasFlag(const Skill& skill, int bit);
bool hasTargetFlag(const Skill& skill, int bit);

/// The rich text to show; empty if the skill has none.
std::string_view descriptionOf(const Skill& skill);

}  // namespace rules::skills
