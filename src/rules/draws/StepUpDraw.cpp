/*
 * Converts between a prize's layer and entry, both from 1, and its flat index. `placeOf` inverts
 * `flatIndexOf` by trying every place, so the two cannot disagree about the layer starts.
 */
#include "rules/draws/StepUpDraw.h"

namespace rules::draws {

const PoolEntry* prizeAt(const StepUpDraw& draw, LayerPlace place) {
    const Pool* pool = atPosition(draw.x_bbgs_cfg.pools, place.layer);
    return pool ? atPosition(*pool, place.entry) : nullptr;
}

std::optional<Int> flatIndexOf(const StepUpDraw& draw, LayerPlace place) {
    const Int* first = atPosition(draw.x_bbgs_cfg.layer_index, place.layer);
    Int index = 0;
    // Entry 1 lies on the layer's start itself: with a start of 8, entry 3 has index 10. A sum
    // that overflows gives none.
    if (!first || !prizeAt(draw, place) || __builtin_add_overflow(*first, place.entry - 1, &index)) {
        return std::nullopt;
    }
    return index;
}

std::optional<LayerPlace> placeOf(const StepUpDraw& draw, Int flatIndex) {
    for (Int layer = 1; layer <= std::ssize(draw.x_bbgs_cfg.pools); ++layer) {
        for (LayerPlace place{layer, 1}; prizeAt(draw, place); ++place.entry) {
            // A layer without a start has no index and so matches nothing. If two layers' ranges
            // overlapped, the lower layer would win.
            if (flatIndexOf(draw, place) == flatIndex) return place;
        }
    }
    return std::nullopt;
}

std::optional<activities::Chance> riseChance(const StepUpDraw& draw, Int layer) {
    const Int* rate = atPosition(draw.x_bbgs_cfg.up_rate, layer);
    // The top layer gives none only as long as `up_rate` has no entry for it.
    if (!rate) return std::nullopt;
    return activities::Chance{*rate, kPerTenThousand};
}

}  // namespace rules::draws
