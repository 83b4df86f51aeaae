#pragma once

#include "rules/attributes/AttributeSet.h"
#include "rules/common/Ladder.h"
#include "rules/items/Items.h"

namespace rules::growth {

struct Artifact {
    Int type = 0;
    /// The item that activates the artifact.
    Int req_item_type = 0;
    Text name;
    /// The least quality of that item.
    Int req_quality = 1;
    /// The artifact's appearance.
    Int skin_id = 0;

    TABLE_RECORD(Artifact, type, req_item_type, name, req_quality, skin_id);
};

struct ArtifactLevel {
    /// The artifact's type.
    Int type = 0;
    Int level = 0;
    /// The least fs level: a level of a second ladder, which the player's state supplies.
    Int req_fs_lv = 0;
    Int req_item_type = 0;
    Int req_num = 0;
    Int attribute_id = 0;

    TABLE_RECORD(ArtifactLevel, type, level, req_fs_lv, req_item_type, req_num, attribute_id);
};

inline constexpr table::OneLevel<Artifact> ActiveSwordData{"ActiveSwordData", "CfgSword", &Artifact::type};

/// A ladder for each artifact, climbed once it is activated.
inline constexpr table::TwoLevels<ArtifactLevel> ArtifactsLevelData{"ArtifactsLevelData", "CfgSword",
                                                                    &ArtifactLevel::type};

bool activates(const Artifact& artifact, Int item, Int quality);

bool isOpen(const ArtifactLevel& level, Int fsLevel);
std::optional<ArtifactLevel> highestOpenLevel(const Group<ArtifactLevel>& artifact, Int fsLevel);
std::optional<items::ItemAmount> costOf(const ArtifactLevel& level);

/// All that the artifact grants at this level: it replaces the sets of the levels below.
std::optional<attributes::AttributeSet> bonusOf(const Tables& tables, const ArtifactLevel& level,
                                                Profession profession);

}  // namespace rules::growth
