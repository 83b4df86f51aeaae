#pragma once

#include <span>

#include "common/Series.h"

namespace workbooks {

/// What holds for every level of a skin type.
struct CatalogueSkin {
    Int type;
    const char* name;
    Int look;
    /// 0 for a skin that takes no cards.
    Int card;
    Int levels;
    /// The attribute set of level 1. Those of the higher levels follow it.
    Int firstSet;
    /// The colour index of the source text, which rises with the skin's worth.
    Int color;
    bool hidden;
    bool wings;
};

/// Every skin type. The skin table and the skins' attribute sets are both made from it.
std::span<const CatalogueSkin> skinCatalogue();

}  // namespace workbooks
