#pragma once

#include <optional>
#include <vector>

#include "rules/attributes/AttributeSet.h"
#include "rules/items/Items.h"

// Achievement tasks pay achievement points, and the points earned give the achievement level.
namespace rules::goals {

/// A resource code.
inline constexpr Int kAchievementPoints = 37;

struct AchievementLevel {
    Int level = 0;
    /// The points that reach the level.
    Int req_value = 0;
    /// The item granted once on reaching the level; 0 and 0 for none.
    Int prize_type = 0;
    Int prize_num = 0;
    Int attr_id = 0;

    TABLE_RECORD(AchievementLevel, level, req_value, prize_type, prize_num, attr_id);
};

/// What an achievement task counts.
enum class AchievementCounter : Int { DaysLoggedIn = 26 };

struct AchievementStage {
    /// The task's id.
    Int id = 0;
    Int type = 0;
    Int sub_type = 0;
    Int stage = 0;
    AchievementCounter req_type{};
    /// The count that reaches the stage.
    Int req_condition = 0;
    Int data = 0;
    IntList prize_type;
    IntList prize_num;
    /// 0 for no attribute set.
    Int attr_id = 0;
    Text task_desc;
    Int jump_id = 0;

    TABLE_RECORD(AchievementStage, id, type, sub_type, stage, req_type, req_condition, data, prize_type,
                 prize_num, attr_id, task_desc, jump_id);
};

inline constexpr table::OneLevel<AchievementLevel> AchievementData{"AchievementData", "CfgAchievement",
                                                                   &AchievementLevel::level};

/// By task id; a stage's number is its position.
inline constexpr table::TwoLevels<AchievementStage> AchievementTaskData{
    "AchievementTaskData", "CfgAchievement", &AchievementStage::id};

/// The highest level that `points` reach, if they reach any.
std::optional<AchievementLevel> achievementLevel(const Tables& tables, Int points);

/// The set of the level that `points` reach. It replaces the sets of the levels below.
std::optional<attributes::AttributeSet> achievementBonus(const Tables& tables, Int points,
                                                         Profession profession);

/// The levels that `points` reach, that grant an item and that are not yet `claimed`.
std::vector<Int> levelPrizesDue(const Tables& tables, Int points, const IdSet& claimed = {});

/// The stages that `count` has reached and that are not yet `claimed`.
std::vector<Int> stagesDue(Group<AchievementStage> task, Int count, const IdSet& claimed = {});

std::optional<items::ItemAmount> prizeOf(const AchievementLevel& level);
std::vector<items::ItemAmount> prizeOf(const AchievementStage& stage);

}  // namespace rules::goals
