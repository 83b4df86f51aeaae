#pragma once

#include "rules/draws/PaidDraw.h"

namespace rules::draws {

struct FirecrackerCounts {
    /// The diamonds recharged for one firecracker.
    Int req_score = 0;
    /// The firecrackers lit for one salute.
    Int draw_num = 0;
    /// The ordinary items that come with a salute's top prize.
    Int lp_draw_num = 0;

    TABLE_RECORD(FirecrackerCounts, req_score, draw_num, lp_draw_num);
};

/// A draw in two tiers: firecrackers, and the salutes that they earn, which always yield a top prize.
struct Firecrackers {
    std::string des;
    /// How the server knows the firecracker draw and the salute draw.
    Int module_id_bz = 1;
    Int module_id_lp = 0;
    Int lang_id = 0;
    FirecrackerCounts x_jxbz_cfg;
    Pool client_best_award_conf;

    TABLE_RECORD(Firecrackers, des, module_id_bz, module_id_lp, lang_id, x_jxbz_cfg, client_best_award_conf);
};

inline constexpr StagedTable<Firecrackers> kFirecrackers{"ActivityConf_900000300"};

inline DrawPrice priceOf(const Firecrackers& draw) {
    return {draw.x_jxbz_cfg.req_score, Currency::Diamonds};
}

/// Only firecrackers count towards a salute. None for a negative count.
inline std::optional<DrawBalance> saluteBalance(const Firecrackers& draw, Int firecrackersLit,
                                                Int salutesLit) {
    return balanceOf(firecrackersLit, draw.x_jxbz_cfg.draw_num, salutesLit);
}

}  // namespace rules::draws
