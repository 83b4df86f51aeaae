/*
 * Expands item lists into weighted pools and sets one announcement flag throughout a pool.
 */
#include "handwritten/draws/DrawPrizes.h"

namespace workbooks::activities {

Pool poolOf(const std::vector<Lots>& kinds) {
    Pool pool;
    for (const auto& [item, weightOfOne, counts] : kinds) {
        // A weightOfOne of 40000 gives 2000 for a count of 20 and 1333 for 30.
        for (const Int count : counts) pool.push_back({(weightOfOne / count).rounded(), item, count});
    }
    return pool;
}

Pool announced(Pool pool, bool rumor) {
    for (PoolEntry& entry : pool) entry.rumor = rumor;
    return pool;
}

}  // namespace workbooks::activities
