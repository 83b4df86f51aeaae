/*
 * Judges each top prize on its own by smash number and times won, then combines the verdicts: one
 * certain prize displaces all the possible ones.
 */
#include "rules/draws/GoldenEgg.h"

#include "rules/common/Counts.h"

namespace rules::draws {

std::optional<Prospect> prospectOf(const EggPrize& prize, Int smash, Int timesWon) {
    if (smash < 1 || timesWon < 0) return std::nullopt;
    if (prize.limit_times && timesWon >= *prize.limit_times) return Prospect::LimitReached;
    // A `no_times` of 5 still rules out smash 5; smash 6 is the first that can yield the prize.
    // This test comes before the certain case, so a `must_times` within that span has no effect.
    if (prize.no_times && smash <= *prize.no_times) return Prospect::TooEarly;
    return timesWon == 0 && prize.must_times == smash ? Prospect::Certain : Prospect::Possible;
}

std::vector<Int> prizesInDraw(const GoldenEgg& egg, Int smash, const Keyed<Int>& timesWon) {
    std::vector<Int> certain;
    std::vector<Int> possible;
    for (Int position = 1; const EggPrize* prize = atPosition(egg.best_award_conf, position); ++position) {
        const auto prospect = prospectOf(*prize, smash, countOf(timesWon, position));
        // A single count that cannot be voids the whole answer, not just this prize.
        if (!prospect) return {};
        if (prospect == Prospect::Certain) certain.push_back(position);
        if (prospect == Prospect::Possible) possible.push_back(position);
    }
    return certain.empty() ? possible : certain;
}

}  // namespace rules::draws
