#pragma once

#include "CfgMonster/DropShowData/Loot.h"

namespace workbooks::drops {

/// A family of equipment with the items that go with it. There are four early sets and four late ones.
struct ItemSet {
    /// 1 to 4, among the early sets or the late ones.
    Int number = 0;
    Int family = 0;
    Int firstMaterial = 0;
    Int badge = 0;

    Int piece(Int tier) const { return suitPiece(family, 1, tier); }
    Int emblem() const { return plainPiece(family, 6, 1); }
    /// Ranks count from 1.
    Int material(Int rank) const { return firstMaterial + rank - 1; }
};

/// The sets of category 40: families 87 to 90.
constexpr ItemSet earlySet(Int number) {
    return {number, 86 + number, 60056001 + 10 * number, 60021032 + number};
}

/// Families 114 to 117.
constexpr ItemSet lateSet(Int number) {
    return {number, 113 + number, 60059001 + 10 * number, 60021071 + number};
}

}  // namespace workbooks::drops
