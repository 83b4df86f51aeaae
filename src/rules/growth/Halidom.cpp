/*
 * Gates the levels of a halidom by the player's packed level and reads each level's cost and
 * attributes. The gate covers the player's level only, so owning the cost is for the caller to
 * check.
 */
#include "rules/growth/Halidom.h"

#include "rules/attributes/AttributeTables.h"

namespace rules::growth {

bool isOpen(const HalidomLevel& level, PackedLevel playerLevel) {
    return playerLevel >= level.req_level;
}

std::optional<HalidomLevel> highestOpenLevel(const Group<HalidomLevel>& halidom, PackedLevel playerLevel) {
    return highestLevelMet(halidom, &HalidomLevel::req_level, playerLevel);
}

std::vector<items::ItemAmount> costOf(const HalidomLevel& level) {
    // Items 701 and 702 with the single count 5 give only 5 of item 701.
    return items::parallelItems(level.req_itemtypes, level.req_itemnums);
}

std::optional<attributes::AttributeSet> bonusOf(const Tables& tables, const HalidomLevel& level,
                                                Profession profession) {
    return attributes::resolveAttributeSet(tables, level.attr_id, profession);
}

}  // namespace rules::growth
