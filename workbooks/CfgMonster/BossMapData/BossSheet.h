#pragma once

#include "common/Workbook.h"
#include "rules/boss_maps/BossMap.h"

namespace workbooks::boss_maps {

using namespace rules::boss_maps;

inline constexpr Int kLastRebirth = 99;

constexpr PackedLevel plainLevel(Int level) {
    return packLevel({.level = level});
}

/// The start of a rebirth. A series that would climb past the last rebirth stops at it.
constexpr PackedLevel atRebirth(Int rebirth) {
    return packLevel({.rebirth = std::min(rebirth, kLastRebirth)});
}

/// The upper end of a window that takes in the whole of a rebirth. From the last one on it sets no limit.
constexpr PackedLevel throughRebirth(Int rebirth) {
    return rebirth < kLastRebirth ? packLevel({.rebirth = rebirth, .level = 9999}) : kAnyRebirth;
}

constexpr PackedLevel atRealm(Int realm, Int rebirth = 0) {
    return packLevel({.realm = realm, .rebirth = rebirth});
}

/// The server age from which a map is open.
struct Opening {
    Int openDay = 0;
    ServerDay merge;
};

inline constexpr Opening kFromTheStart{};

constexpr Opening onDay(Int openDay) {
    return {.openDay = openDay};
}

constexpr Opening afterMerge(Int count, Int day = 1) {
    return {.merge = {count, day}};
}

inline constexpr Opening kNever = afterMerge(kNeverMergeCount);

/// The sheet of `BossMapData`, written series by series.
class BossSheet {
public:
    explicit BossSheet(RowSheet<BossMap>& sheet) : sheet_(sheet) {}

    void add(Int map, Opening opening, BossMap row);

    /// Tops a series with ten maps that repeat its `summit`, the map at the last rebirth, in the next places
    /// of the list and at rising df levels. The last two never open, and the ninth's level differs by series.
    void addDfMaps(Int summit, const Ids& maps, Int ninthDfLevel);

    /// Repeats `maps`, as written so far, on `twins`. The first twin takes `listIndex`, and the others keep
    /// their distance from it in the list.
    void addTwins(const Ids& maps, const Ids& twins, Int listIndex);

    /// A row written earlier, to make an exception in.
    BossMap& edit(Int map) { return sheet_.edit(map); }

private:
    RowSheet<BossMap>& sheet_;
};

}  // namespace workbooks::boss_maps
