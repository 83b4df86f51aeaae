#pragma once

#include <optional>
#include <vector>

#include "rules/common/ServerAge.h"
#include "rules/items/Items.h"

namespace rules::arena {

/// The highest places of the ranking, whose prizes stand above those of the grades.
inline constexpr Int kTopPlaces = 5;

/// A prize's `level` is a grade, or this plus a top place.
inline constexpr Int kTopPlaceBase = 100;

struct DailyPrize {
    /// The arena stage.
    Int stage = 0;
    /// Equal to `level`.
    Int id = 0;
    Int level = 0;
    IntList prize_ids;
    IntList prize_amouts;
    /// The name of the grade or top place, and its colour index.
    Text name;
    Int color = 0;

    TABLE_RECORD(DailyPrize, stage, id, level, prize_ids, prize_amouts, name, color);
};

/// Like the daily prize, without an `id`.
struct SerialPrize {
    Int stage = 0;
    Int level = 0;
    IntList prize_ids;
    IntList prize_amouts;
    Text name;
    Int color = 0;

    TABLE_RECORD(SerialPrize, stage, level, prize_ids, prize_amouts, name, color);
};

/// Paid for each challenge.
struct ChallengePrize {
    /// The arena stage.
    Int stage = 0;
    IntList prize_ids;
    IntList prize_amouts;

    TABLE_RECORD(ChallengePrize, stage, prize_ids, prize_amouts);
};

/// Paid once, on first reaching a grade.
struct FirstStagePrize {
    /// The grade.
    Int level = 0;
    IntList prize_ids;
    IntList prize_amouts;

    TABLE_RECORD(FirstStagePrize, level, prize_ids, prize_amouts);
};

/// The same for every player: the only row of its table.
struct FlatPrize {
    Int id = 0;
    IntList prize_ids;
    IntList prize_amouts;

    TABLE_RECORD(FlatPrize, id, prize_ids, prize_amouts);
};

inline constexpr Int kFlatPrizeKey = 1;

struct CareerPrize {
    Int id = 0;
    /// Both ranks belong to the range.
    Int begin_rank = 0;
    Int end_rank = 0;
    IntList prize_ids;
    IntList prize_amouts;

    TABLE_RECORD(CareerPrize, id, begin_rank, end_rank, prize_ids, prize_amouts);
};

/// By arena stage, the smallest prize first; a row's position is not its `level`.
inline constexpr table::TwoLevels<DailyPrize> ArenaDailyPrizeData{"ArenaDailyPrizeData", "CfgArena",
                                                                  &DailyPrize::stage};
inline constexpr table::TwoLevels<SerialPrize> ArenaSerialPrizeData{"ArenaSerialPrizeData", "CfgArena",
                                                                    &SerialPrize::stage};

inline constexpr table::OneLevel<ChallengePrize> ArenaChallegePrizeData{"ArenaChallegePrizeData", "CfgArena",
                                                                        &ChallengePrize::stage};
inline constexpr table::OneLevel<FirstStagePrize> ArenaFirstStagePrizeData{
    "ArenaFirstStagePrizeData", "CfgArena", &FirstStagePrize::level};
inline constexpr table::OneLevel<FlatPrize> ArenaFirstWinPrizeData{"ArenaFirstWinPrizeData", "CfgArena",
                                                                   &FlatPrize::id};
inline constexpr table::OneLevel<FlatPrize> ArenaFiveChallegePrizeData{"ArenaFiveChallegePrizeData",
                                                                       "CfgArena", &FlatPrize::id};
inline constexpr table::OneLevel<CareerPrize> ArenaCareerPrizeData{"ArenaCareerPrizeData", "CfgArena",
                                                                   &CareerPrize::id};

/// Where a player stands. The holder of a top place is paid for that place instead of for the grade.
struct Standing {
    Int grade = 0;
    /// The place in the arena ranking, from 1; 0 for a player who has none.
    Int rank = 0;
};

std::optional<DailyPrize> dailyPrize(const Tables& tables, ServerAge age, Standing standing);
std::optional<SerialPrize> serialPrize(const Tables& tables, ServerAge age, Standing standing);
std::optional<ChallengePrize> challengePrize(const Tables& tables, ServerAge age);
std::optional<FirstStagePrize> firstStagePrize(const Tables& tables, Int grade);
std::optional<FlatPrize> firstWinPrize(const Tables& tables);
std::optional<FlatPrize> fiveChallengePrize(const Tables& tables);
std::optional<CareerPrize> careerPrize(const Tables& tables, Int rank);

/// What any of the prizes above pays.
template <class Prize>
std::vector<items::ItemAmount> itemsOf(const Prize& prize) {
    return items::parallelItems(prize.prize_ids, prize.prize_amouts);
}

}  // namespace rules::arena
