/*
 * Climbs from tier 1 until a tier's limit is not yet reached or a tier has no limit.
 */
#include "rules/draws/WishingTree.h"

namespace rules::draws {

std::optional<Int> tierAfter(const WishingTree& tree, Int drawsMade) {
    if (drawsMade < 0) return std::nullopt;
    Int tier = 1;
    while (const Int* lastDraw = tree.max_draw_times.find(tier)) {
        // With a limit of 10 on tier 1, 9 draws stay there and 10 move on to tier 2.
        if (drawsMade < *lastDraw) break;
        ++tier;
    }
    return tier;
}

}  // namespace rules::draws
