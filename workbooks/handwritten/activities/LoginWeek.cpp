/*
 * Turns a week's featured items into a login gift with one day per item, so the length of that
 * list decides how many days there are. Each day has a prize for logging in and a larger one for a
 * recharge.
 */
#include "handwritten/activities/LoginWeek.h"

namespace workbooks::activities {
namespace {

constexpr Int kDailyRmb = 50;

// Gives 1 and 5, whatever the week's multiplier.
constexpr Int kRareItem = 60017003;

// An item in neither group gives 5.
Int loginCountOf(Int featured) {
    const IdSet givenByTens{60161001, 60021031, 60036801, 60036802, 60036803};
    if (featured == kRareItem) return 1;
    return givenByTens.contains(featured) ? 10 : 5;
}

}  // namespace

LoginGift loginGift(Int mergeCount, const LoginWeek& week) {
    const bool larger = mergeCount >= 3;
    const Companion& companion = week.companion;

    LoginGift gift{.des = fmt::format(
                       "活动期间每日登录即可领取当日登录奖励，当日充值{}元还可额外领取一份奖励", kDailyRmb)};
    for (const auto [step, item] : numbered(week.featured)) {
        const Int count = loginCountOf(item);
        const Rewards login{
            {item, count}, {companion.item, companion.login}, {60014004, larger ? 5 : 2}, {60012004}};
        // An item given by tens yields 50 here at the default multiplier and 100 at a multiplier
        // of 10. The rare item ignores the multiplier and yields 5.
        const Rewards recharge{{item, count * (item == kRareItem ? 5 : week.multiplier)},
                               {companion.item, companion.recharge},
                               {60021051},
                               {60014006, larger ? 3 : 2},
                               {60012005}};
        gift.stageConf.add(step + 1, {step + 1, login, {kDailyRmb, recharge}});
    }
    return gift;
}

}  // namespace workbooks::activities
