#pragma once

#include <optional>
#include <vector>

#include "rules/common/Types.h"

namespace rules::growth {

struct Treasure {
    /// The treasure's id: its group in the hundreds, then its place in the group.
    Int type = 0;
    /// The item that is this treasure.
    Int req_item_type = 0;
    /// Attribute kinds, which are neither attribute codes nor set ids, and the cap of each.
    IntList attr_type;
    IntList max_attr_value;
    /// The cap of the treasure's wmd value; 0 if it has none.
    Int max_wmd_value = 0;
    Text explain;
    /// An effect id.
    std::optional<Int> effect;

    TABLE_RECORD(Treasure, type, req_item_type, attr_type, max_attr_value, max_wmd_value, explain, effect);
};

inline constexpr table::OneLevel<Treasure> CollectZhenBaoData{"CollectZhenBaoData", "CfgZhenBao",
                                                              &Treasure::type};

inline constexpr Int kPlacesPerTreasureGroup = 100;

struct AttributeCap {
    Int kind = 0;
    Int cap = 0;

    bool operator==(const AttributeCap&) const = default;
};

std::optional<Treasure> treasureOfItem(const Rows<Treasure>& treasures, Int item);

Int groupOf(const Treasure& treasure);

/// Empty for a mere collection piece.
std::vector<AttributeCap> attributeCaps(const Treasure& treasure);

}  // namespace rules::growth
