#pragma once

#include <string>

#include "rules/activities/Records.h"

namespace rules::activities {

struct RechargePrize {
    /// In RMB, on the one day.
    Int req_recharge = 0;
    Rewards rewards;

    TABLE_RECORD(RechargePrize, req_recharge, inlined(rewards));
};

struct LoginDay {
    Int index = 0;
    Rewards loginPrize;
    RechargePrize rechargePrize;

    TABLE_RECORD(LoginDay, index, at<1>(loginPrize), at<2>(rechargePrize));
};

/// A week with a prize for each day's login, and a second one for that day's recharge.
struct LoginGift {
    std::string des;
    /// By the day of the run, however many days the player has logged in.
    Keyed<LoginDay> stageConf;

    TABLE_RECORD(LoginGift, des, stageConf);
};

/// What the server reports of the player's day. It all starts afresh at midnight.
struct LoginProgress {
    Int rechargedRmb = 0;
    bool loginClaimed = false;
    bool rechargeClaimed = false;
};

/// Null for a prize that is not due.
struct LoginPrizes {
    const Rewards* login = nullptr;
    const Rewards* recharge = nullptr;
};

/// What a player who is logged in on `day` of the run, from 1, may claim.
LoginPrizes prizesDue(const LoginGift& gift, Int day, LoginProgress today);

}  // namespace rules::activities
