#pragma once

#include <vector>

#include "rules/attributes/AttributeSet.h"
#include "rules/common/Ladder.h"
#include "rules/common/PackedLevel.h"
#include "rules/items/Items.h"

namespace rules::growth {

struct HalidomLevel {
    /// The halidom's id.
    Int id = 0;
    Int level = 0;
    PackedLevel req_level{};
    IntList req_itemtypes;
    IntList req_itemnums;
    Int attr_id = 0;

    TABLE_RECORD(HalidomLevel, id, level, req_level, req_itemtypes, req_itemnums, attr_id);
};

/// A ladder for each halidom.
inline constexpr table::TwoLevels<HalidomLevel> HalLevelData{"HalLevelData", "CfgHalidom", &HalidomLevel::id};

bool isOpen(const HalidomLevel& level, PackedLevel playerLevel);
std::optional<HalidomLevel> highestOpenLevel(const Group<HalidomLevel>& halidom, PackedLevel playerLevel);
std::vector<items::ItemAmount> costOf(const HalidomLevel& level);

/// All that the halidom grants at this level: it replaces the sets of the levels below.
std::optional<attributes::AttributeSet> bonusOf(const Tables& tables, const HalidomLevel& level,
                                                Profession profession);

}  // namespace rules::growth
