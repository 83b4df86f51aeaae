/*
 * Tells which item activates an artifact, then what each of its levels requires, costs and grants.
 * isOpen tests one level and highestOpenLevel searches the ladder, both by req_fs_lv, so a change
 * to the gate must reach both.
 */
#include "rules/growth/Artifacts.h"

#include "rules/attributes/AttributeTables.h"

namespace rules::growth {

bool activates(const Artifact& artifact, Int item, Int quality) {
    // The item must match exactly, but quality is a minimum: with req_quality 3, quality 4
    // activates and 2 does not.
    return item == artifact.req_item_type && quality >= artifact.req_quality;
}

bool isOpen(const ArtifactLevel& level, Int fsLevel) {
    return fsLevel >= level.req_fs_lv;
}

std::optional<ArtifactLevel> highestOpenLevel(const Group<ArtifactLevel>& artifact, Int fsLevel) {
    return highestLevelMet(artifact, &ArtifactLevel::req_fs_lv, fsLevel);
}

std::optional<items::ItemAmount> costOf(const ArtifactLevel& level) {
    return items::singleItem(level.req_item_type, level.req_num);
}

std::optional<attributes::AttributeSet> bonusOf(const Tables& tables, const ArtifactLevel& level,
                                                Profession profession) {
    return attributes::resolveAttributeSet(tables, level.attribute_id, profession);
}

}  // namespace rules::growth
