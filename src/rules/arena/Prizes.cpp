/*
 * Finds the prize row for each kind of arena reward. Daily and serial prizes share one lookup,
 * which first resolves the server's arena stage and then chooses between top place and grade.
 * Challenge prizes need only the stage, while the remaining kinds do not depend on the server's
 * age.
 */
#include "rules/arena/Prizes.h"

#include "rules/arena/Ladder.h"

namespace rules::arena {
namespace {

template <class Prize>
std::optional<Prize> standingPrize(const Tables& tables, const table::TwoLevels<Prize>& prizes, ServerAge age,
                                   Standing standing) {
    const std::optional<Int> stage = arenaStage(tables, age);
    if (!stage) return std::nullopt;
    const Group<Prize> rows = tables[prizes].find(*stage);
    // Rank 3 looks for level 103. The grade is not tried as a fallback if that row is absent.
    if (standing.rank >= 1 && standing.rank <= kTopPlaces) {
        return rows.findBy(&Prize::level, kTopPlaceBase + standing.rank);
    }
    // Top places share the level column with grades, so a grade of 103 would otherwise be paid as
    // third place.
    if (standing.grade > kTopPlaceBase) return std::nullopt;
    return rows.findBy(&Prize::level, standing.grade);
}

}  // namespace

std::optional<DailyPrize> dailyPrize(const Tables& tables, ServerAge age, Standing standing) {
    return standingPrize(tables, ArenaDailyPrizeData, age, standing);
}

std::optional<SerialPrize> serialPrize(const Tables& tables, ServerAge age, Standing standing) {
    return standingPrize(tables, ArenaSerialPrizeData, age, standing);
}

std::optional<ChallengePrize> challengePrize(const Tables& tables, ServerAge age) {
    const std::optional<Int> stage = arenaStage(tables, age);
    if (!stage) return std::nullopt;
    return tables[ArenaChallegePrizeData].find(*stage);
}

std::optional<FirstStagePrize> firstStagePrize(const Tables& tables, Int grade) {
    return tables[ArenaFirstStagePrizeData].find(grade);
}

std::optional<FlatPrize> firstWinPrize(const Tables& tables) {
    return tables[ArenaFirstWinPrizeData].find(kFlatPrizeKey);
}

std::optional<FlatPrize> fiveChallengePrize(const Tables& tables) {
    return tables[ArenaFiveChallegePrizeData].find(kFlatPrizeKey);
}

std::optional<CareerPrize> careerPrize(const Tables& tables, Int rank) {
    // Where ranges overlap, the first in table order wins; a rank outside them all has no prize.
    for (const CareerPrize& prize : tables[ArenaCareerPrizeData]) {
        if (prize.begin_rank <= rank && rank <= prize.end_rank) return prize;
    }
    return std::nullopt;
}

}  // namespace rules::arena
