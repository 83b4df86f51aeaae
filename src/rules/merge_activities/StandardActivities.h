#pragma once

#include "rules/activities/Investment.h"
#include "rules/activities/LoginGift.h"
#include "rules/activities/MysteryShop.h"
#include "rules/merge_activities/MergeActivity.h"

// The merge activities whose stages have a form that other activities have too, and follow its rules.
namespace rules::merge_activities {

inline constexpr StagedTable<activities::LoginGift> kMergeLoginGift{"ActivityConf_900000297"};
inline constexpr StagedTable<activities::MysteryShop> kMergeMysteryShop{"ActivityConf_900000299"};
inline constexpr StagedTable<activities::Investment> kHuntInvestment{"ActivityConf_900000314"};

/// What a player who is logged in at `age` may claim. Nothing while the activity is closed.
activities::LoginPrizes loginPrizesDue(const Stages<activities::LoginGift>& stages, ServerAge age,
                                       activities::LoginProgress today);

/// The prize of the stage's day, if it may be claimed, or null.
const Rewards* investmentPrizeDue(const Stages<activities::Investment>& stages, ServerAge age,
                                  const activities::InvestmentProgress& progress);

}  // namespace rules::merge_activities
