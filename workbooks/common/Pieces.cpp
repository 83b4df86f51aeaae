/*
 * Lists piece ids slot by slot, in the order in which the slots are given.
 */
#include "common/Pieces.h"

namespace workbooks {

Ids plainPieces(Int family, const Ids& slots, Int tier) {
    Ids pieces;
    for (const Int slot : slots) pieces.push_back(plainPiece(family, slot, tier));
    return pieces;
}

Ids suitPieces(Int family, const Ids& slots, Int tier) {
    Ids pieces;
    for (const Int slot : slots) pieces.push_back(suitPiece(family, slot, tier));
    return pieces;
}

Ids acrossFamilies(const Ids& families, const Ids& slots, Int tier) {
    Ids pieces;
    // Families 44 and 45 with slots 1 and 2 at tier 3 give 44010030, 44020030, 45010030, 45020030.
    for (const Int family : families) pieces = join({pieces, plainPieces(family, slots, tier)});
    return pieces;
}

}  // namespace workbooks
