/*
 * Finds the forging suit level that a given progress opens, the top level of the suit and the
 * attributes of a level.
 */
#include "rules/growth/Equipment.h"

#include "rules/attributes/AttributeTables.h"

namespace rules::growth {

std::optional<Int> topSuitLevel(const Rows<SuitLevel>& suit) {
    if (suit.empty()) return std::nullopt;
    // Takes the key of the last row, which is the highest level only while the rows ascend by
    // level.
    return suit.keyAt(suit.size() - 1);
}

std::optional<SuitLevel> highestOpenLevel(const Rows<SuitLevel>& suit, Int forgingProgress) {
    return highestLevelMet(suit, &SuitLevel::req_level, forgingProgress);
}

std::optional<attributes::AttributeSet> bonusOf(const Tables& tables, const SuitLevel& level,
                                                Profession profession) {
    return attributes::resolveAttributeSet(tables, level.attr_id, profession);
}

}  // namespace rules::growth
