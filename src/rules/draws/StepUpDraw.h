#pragma once

#include "rules/draws/PaidDraw.h"

namespace rules::draws {

/// The lists go by layer, the lowest first.
struct StepUpLayers {
    /// In RMB.
    Int draw_per_charge = 0;
    /// The chance per ten thousand that a draw lifts the player from the layer to the next.
    std::vector<Int> up_rate;
    /// The flat index of the layer's first entry. The server names a prize by its flat index, from 0.
    std::vector<Int> layer_index;
    std::vector<Pool> pools;

    TABLE_RECORD(StepUpLayers, draw_per_charge, up_rate, layer_index, inlined(pools));
};

/// A draw on layers whose pools grow richer towards the top.
struct StepUpDraw {
    std::optional<Int> help_desc_id;
    StepUpLayers x_bbgs_cfg;

    TABLE_RECORD(StepUpDraw, help_desc_id, x_bbgs_cfg);
};

inline constexpr StagedTable<StepUpDraw> kStepUpDraw{"ActivityConf_900000298"};

inline DrawPrice priceOf(const StepUpDraw& draw) {
    return {draw.x_bbgs_cfg.draw_per_charge};
}

/// Where a prize stands on the screen. Both count from 1.
struct LayerPlace {
    Int layer = 0;
    Int entry = 0;

    bool operator==(const LayerPlace&) const = default;
};

/// Null for a place that does not exist.
const PoolEntry* prizeAt(const StepUpDraw& draw, LayerPlace place);

std::optional<Int> flatIndexOf(const StepUpDraw& draw, LayerPlace place);
std::optional<LayerPlace> placeOf(const StepUpDraw& draw, Int flatIndex);

/// None on the top layer.
std::optional<activities::Chance> riseChance(const StepUpDraw& draw, Int layer);

}  // namespace rules::draws
