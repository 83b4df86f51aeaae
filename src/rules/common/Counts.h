#pragma once

#include "rules/common/Types.h"

namespace rules {

/// The count under `key`. The server's reports leave out a count that is 0.
inline Int countOf(const Keyed<Int>& counts, Int key) {
    const Int* count = counts.find(key);
    return count ? *count : 0;
}

}  // namespace rules
