#pragma once

#include "rules/merge_activities/MergeActivity.h"

namespace rules::merge_activities {

inline constexpr char kCarnivalPointIcon[] = "common_kuanghuan.png";

struct CarnivalStep {
    Int index = 0;
    Int req_value = 0;
    Int req_value1 = 0;
    std::string prize_icon = kCarnivalPointIcon;
    /// One number: the carnival points that the step grants.
    std::vector<Int> prize_nums;

    TABLE_RECORD(CarnivalStep, index, req_value, req_value1, prize_icon, prize_nums);
};

/// Rising thresholds on one count.
struct CarnivalChain {
    /// What is counted, by a code of this activity's own.
    Int req_type = 0;
    /// Its placeholder takes a step's threshold.
    std::string desc;
    Int jump_id = 0;
    std::vector<CarnivalStep> steps;

    TABLE_RECORD(CarnivalChain, req_type, desc, jump_id, inlined(steps));
};

struct CarnivalMilestone {
    /// In carnival points.
    Int req_times = 0;
    std::string prize_icon = kCarnivalPointIcon;
    Rewards award;

    TABLE_RECORD(CarnivalMilestone, req_times, prize_icon, award);
};

/// Task chains whose steps grant points towards prizes.
struct Carnival {
    std::string pro_icon;
    std::vector<CarnivalChain> x_final_task;
    std::vector<CarnivalMilestone> extra_cfg;

    TABLE_RECORD(Carnival, pro_icon, x_final_task, extra_cfg);
};

inline constexpr StagedTable<Carnival> kCarnival{"ActivityConf_900000331"};

/// The positions, from 1, of the steps that `count` has met, apart from those already `granted`.
std::vector<Int> stepsMet(const CarnivalChain& chain, Int count, const IdSet& granted = {});

/// None for a step that does not exist.
std::optional<std::string> stepText(const CarnivalChain& chain, Int step);

/// The points of all steps met. `counts` go by `req_type`, and a code that is left out counts 0. None if one
/// is negative.
std::optional<Int> carnivalPoints(const Carnival& carnival, const Keyed<Int>& counts);

/// The positions of the milestones that may be claimed.
std::vector<Int> carnivalPrizesDue(const Carnival& carnival, Int points, const IdSet& claimed = {});

}  // namespace rules::merge_activities
