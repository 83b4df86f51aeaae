/*
 * Finds the open stage and its day through openDayOf, then hands both to the rules shared with
 * other activities, which decide the prizes.
 */
#include "rules/merge_activities/StandardActivities.h"

namespace rules::merge_activities {

activities::LoginPrizes loginPrizesDue(const Stages<activities::LoginGift>& stages, ServerAge age,
                                       activities::LoginProgress today) {
    const auto open = openDayOf(stages, age);
    // The rules get the day within the stage's run, not the server's age.
    return open ? prizesDue(*open->body, open->day, today) : activities::LoginPrizes{};
}

const Rewards* investmentPrizeDue(const Stages<activities::Investment>& stages, ServerAge age,
                                  const activities::InvestmentProgress& progress) {
    const auto open = openDayOf(stages, age);
    return open ? prizeDue(*open->body, open->day, progress) : nullptr;
}

}  // namespace rules::merge_activities
