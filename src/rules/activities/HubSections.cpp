/*
 * Decides what the hub grants: the open stage of the gifts, whether its targets are met, and
 * whether a pack may be bought. The checks read only their arguments and record nothing, so claims
 * and purchases must be counted by the caller.
 */
#include "rules/activities/HubSections.h"

#include <algorithm>

namespace rules::activities {

std::optional<OpenStage> openStage(const GiftsFromHeaven& gifts, ServerAge age) {
    for (const auto& [key, stage] : gifts) {
        // A first day of 0 counts as day 1, so open day 2 is then day 2 of the stage.
        const Int first = std::max<Int>(stage.open_day.first, 1);
        if (!neverMet(first) && first <= age.openDay && age.openDay <= stage.open_day.last) {
            return OpenStage{key, age.openDay - first + 1};
        }
    }
    return std::nullopt;
}

bool targetMet(const Target& target, const CharacterGrowth& growth) {
    switch (target.req_type) {
        case TargetKind::UniqueSkill: {
            const Int* grade = atPosition(growth.uniqueSkillGrades, target.req_value1);
            return grade && *grade >= target.req_value;
        }
        case TargetKind::Mount: return growth.mountGrade >= target.req_value;
        case TargetKind::SoulStones: return growth.soulStoneLevels >= target.req_value;
        case TargetKind::Wings: return growth.wingGrade >= target.req_value;
    }
    // Reached when the table holds a kind that the enum does not name; such a target counts as
    // unmet.
    return false;
}

bool bigAwardEarned(const HeavenStage& stage, const CharacterGrowth& growth) {
    const auto met = [&](const Target& target) { return targetMet(target, growth); };
    // `all_of` is true for an empty list, which would give the award away.
    return !stage.target.empty() && std::all_of(stage.target.begin(), stage.target.end(), met);
}

std::optional<Refusal> packRefusal(const GiftPacks& packs, Int number, Int vipLevel, Buyer buyer) {
    const GiftPack* pack = packs.awardConf.find(number);
    if (!pack) return Refusal::NoSuchOffer;
    if (!lowerGateMet(pack->req_vip, vipLevel)) return Refusal::VipTooLow;
    return purchaseRefusal({.price = pack->req_diamond, .limit = pack->req_count}, buyer);
}

}  // namespace rules::activities
