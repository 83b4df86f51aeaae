#pragma once

#include <string>

#include "rules/activities/Records.h"

namespace rules::activities {

struct InvestmentDay {
    Rewards award;
    /// Diamonds and bound diamonds that the row shows beside its list. Only `award` is granted.
    std::optional<Int> vip_diamond;
    std::optional<Int> diamond;

    TABLE_RECORD(InvestmentDay, award, vip_diamond, diamond);
};

/// One purchase that pays a prize on each of seven days.
struct Investment {
    /// The recharge tier to buy.
    Int req_chongzhi = 0;
    std::string topimg = "ui/jpg/open_server_act/st_ops_pic_5.jpg";
    std::string head_pic;
    std::string des;
    std::vector<InvestmentDay> days;

    TABLE_RECORD(Investment, req_chongzhi, topimg, head_pic, des, inlined(days));
};

struct InvestmentProgress {
    bool invested = false;
    /// By day.
    IdSet claimed;
};

/// The prize that may be claimed on `day` of the run, from 1, or null. Each is claimed on its own day.
const Rewards* prizeDue(const Investment& investment, Int day, const InvestmentProgress& progress);

}  // namespace rules::activities
