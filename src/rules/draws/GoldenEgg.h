#pragma once

#include "rules/draws/PaidDraw.h"

namespace rules::draws {

/// A top prize of the egg. Its counts are those of one player in one stage.
struct EggPrize {
    Int w = 0;
    Int itemtype = 0;
    Int num = 1;
    Int flag = 1;
    bool rumor = true;
    /// The most times that it can be won.
    std::optional<Int> limit_times;
    /// The last smash that cannot yield it.
    std::optional<Int> no_times;
    /// The smash that yields it if none has before.
    std::optional<Int> must_times;

    TABLE_RECORD(EggPrize, w, itemtype, num, flag, rumor, limit_times, no_times, must_times);
};

struct GoldenEgg {
    /// The id of the text that states the chances.
    Int language_id = 0;
    Int diamond_per_times = 0;
    std::vector<EggPrize> best_award_conf;

    TABLE_RECORD(GoldenEgg, language_id, diamond_per_times, best_award_conf);
};

inline constexpr StagedTable<GoldenEgg> kGoldenEgg{"ActivityConf_900000302"};

inline DrawPrice priceOf(const GoldenEgg& egg) {
    return {egg.diamond_per_times, Currency::Diamonds};
}

enum class Prospect { LimitReached, TooEarly, Possible, Certain };

/// How a prize that has been won `timesWon` times stands at smash number `smash`, from 1. None for a count
/// that cannot be.
std::optional<Prospect> prospectOf(const EggPrize& prize, Int smash, Int timesWon);

/// The positions, from 1, of the top prizes that the smash can yield: that of a certain one alone, else all
/// the possible ones. `timesWon` goes by position too, and leaves out what has never been won.
std::vector<Int> prizesInDraw(const GoldenEgg& egg, Int smash, const Keyed<Int>& timesWon = {});

}  // namespace rules::draws
