#pragma once

#include "common/Series.h"
#include "rules/items/Items.h"

// The ids of equipment, which comes in families of so many slots, and in tiers.
namespace workbooks {

inline constexpr Int kGradesPerTier = 10;

/// A piece of a family whose ids have no profession digit: family 44, slot 1, tier 3 is 44010030.
constexpr Int plainPiece(Int family, Int slot, Int tier) {
    return rules::items::itemId({.family = family, .slot = slot, .grade = kGradesPerTier * tier});
}

/// A piece of a suit: family 15, slot 2, tier 3 is 15021030.
constexpr Int suitPiece(Int family, Int slot, Int tier) {
    return plainPiece(family, slot, tier) + 1000;
}

Ids plainPieces(Int family, const Ids& slots, Int tier);
Ids suitPieces(Int family, const Ids& slots, Int tier);

/// The same slots of several families, one family after the other.
Ids acrossFamilies(const Ids& families, const Ids& slots, Int tier);

}  // namespace workbooks
