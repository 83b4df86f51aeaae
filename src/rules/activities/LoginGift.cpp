/*
 * Judges the two prizes of a day separately, so either can be due without the other. The pointers
 * lead into `gift`.
 */
#include "rules/activities/LoginGift.h"

namespace rules::activities {

LoginPrizes prizesDue(const LoginGift& gift, Int day, LoginProgress today) {
    const LoginDay* record = gift.stageConf.find(day);
    if (!record) return {};

    LoginPrizes due;
    if (!today.loginClaimed) due.login = &record->loginPrize;
    if (!today.rechargeClaimed && today.rechargedRmb >= record->rechargePrize.req_recharge) {
        due.recharge = &record->rechargePrize.rewards;
    }
    return due;
}

}  // namespace rules::activities
