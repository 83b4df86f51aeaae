#pragma once

#include "rules/attributes/AttributeSet.h"
#include "rules/common/Ladder.h"

namespace rules::growth {

/// An enhancement level of a piece of guard equipment. No gate stands before it: every level is open.
struct GuardEnhancement {
    Int itemtype = 0;
    Int level = 0;
    /// The count that reaching this level costs.
    Int req_num = 0;
    /// The enhancement percentage that holds at this level.
    Int adj_percent = 0;

    TABLE_RECORD(GuardEnhancement, itemtype, level, req_num, adj_percent);
};

/// A ladder for each item that can be enhanced.
inline constexpr table::TwoLevels<GuardEnhancement> AdditionGuardEquipData{
    "AdditionGuardEquipData", "CfgSword", &GuardEnhancement::itemtype};

/// A level of the forging suit, which costs nothing: it follows the forging progress of the equipment.
struct SuitLevel {
    Int level = 0;
    /// The least forging progress.
    Int req_level = 0;
    Int attr_id = 0;

    TABLE_RECORD(SuitLevel, level, req_level, attr_id);
};

inline constexpr table::OneLevel<SuitLevel> AdditionSuitData{"AdditionSuitData", "CfgForging",
                                                             &SuitLevel::level};

std::optional<Int> topSuitLevel(const Rows<SuitLevel>& suit);

/// The suit level that a character has.
std::optional<SuitLevel> highestOpenLevel(const Rows<SuitLevel>& suit, Int forgingProgress);

/// All that the suit grants at this level: it replaces the sets of the levels below.
std::optional<attributes::AttributeSet> bonusOf(const Tables& tables, const SuitLevel& level,
                                                Profession profession);

}  // namespace rules::growth
