#pragma once

#include <optional>

#include "rules/common/Profession.h"
#include "rules/common/ServerAge.h"
#include "rules/common/Sex.h"

// The arena's ladder: a tier holds several grades, and a grade holds one level for each of its stars.
namespace rules::arena {

inline constexpr Int kStarsPerGrade = 3;

struct ArenaLevel {
    Int level = 0;
    /// The grade, which has nothing to do with a server's arena stage.
    Int stage = 0;
    /// The tier.
    Int big_stage = 0;
    Int req_score = 0;
    /// The level's name.
    Text desc;

    TABLE_RECORD(ArenaLevel, level, stage, big_stage, req_score, desc);
};

/// The servers that share one set of prizes. Both ends belong to a range.
struct ArenaStage {
    Int id = 0;
    Int down_merge_times = 0;
    /// Unlike other upper bounds, 0 is a server that has never merged.
    Int up_merge_times = 0;
    Int down_merge_days = 0;
    Int up_merge_days = kLastDay;

    TABLE_RECORD(ArenaStage, id, down_merge_times, up_merge_times, down_merge_days, up_merge_days);
};

/// How a robot opponent is shown.
struct Robot {
    Int id = 0;
    Text name;
    /// A body code, not the look id of a skin.
    Int look = 0;
    /// Item type ids.
    Int weapon_look = 0;
    Int clothes_look = 0;

    TABLE_RECORD(Robot, id, name, look, weapon_look, clothes_look);
};

inline constexpr table::OneLevel<ArenaLevel> ArenaLevelData{"ArenaLevelData", "CfgArena", &ArenaLevel::level};
inline constexpr table::OneLevel<ArenaStage> ArenaStageData{"ArenaStageData", "CfgArena", &ArenaStage::id};
inline constexpr table::OneLevel<Robot> ArenaRobotClientData{"ArenaRobotClientData", "CfgArena", &Robot::id};

/// The highest level whose `req_score` the score reaches. A score below the first holds no level.
std::optional<ArenaLevel> arenaLevel(const Tables& tables, Int score);

/// From 1 to `kStarsPerGrade`.
Int starOf(const ArenaLevel& level);

/// The id of the stage that holds the server. A server merged more often than any stage names counts as
/// having the highest merge count named, so that its prizes do not vanish.
std::optional<Int> arenaStage(const Tables& tables, ServerAge age);

struct Body {
    Profession profession = Profession::Any;
    Sex sex = Sex::Male;

    bool operator==(const Body&) const = default;
};

/// None if the body code names no profession or no sex.
std::optional<Body> bodyOf(const Robot& robot);

}  // namespace rules::arena
