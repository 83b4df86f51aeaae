/*
 * Derives which boss instances are unlocked, their special drop chance and the time they have
 * left.
 */
#include "rules/merge_activities/AncientFire.h"

namespace rules::merge_activities {

std::vector<Int> instancesUnlocked(const AncientFire& fire, Int treasureHunts) {
    return activities::milestonesDue(fire.instances, &BossInstance::req_xun_bao_times, treasureHunts);
}

activities::Chance specialDropChance(const BossInstance& instance) {
    return {instance.drop_rate, kPerTenThousand};
}

std::optional<Int> secondsLeft(const BossInstance& instance, Int secondsSinceStart) {
    // The start counts and the end does not: with 300 seconds, 0 gives 300, 299 gives 1 and 300
    // gives none.
    if (secondsSinceStart < 0 || secondsSinceStart >= instance.during_secs) return std::nullopt;
    return instance.during_secs - secondsSinceStart;
}

}  // namespace rules::merge_activities
