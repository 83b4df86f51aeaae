#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "rules/items/Items.h"

namespace rules::items {

/// What opening a box gives: one entry at random, every entry, or the one that the player chooses.
enum class BoxKind : Int { Random = 1, Everything = 2, Choice = 3 };

/// An item that opens into its entries. One id may stand in several entries, which are never merged.
struct GiftBox {
    /// The box's own item type id.
    Int id = 0;
    BoxKind sort = BoxKind::Random;
    IntList item_types;
    IntList item_nums;
    /// Empty, or a number to show beside each entry.
    IntList exparam_show;

    TABLE_RECORD(GiftBox, id, sort, item_types, item_nums, exparam_show);
};

inline constexpr table::OneLevel<GiftBox> GiftItemTypeData{"GiftItemTypeData", "CfgItem", &GiftBox::id};

/// Nothing in an id tells a box from another item; only the table does.
bool isGiftBox(const Rows<GiftBox>& boxes, Int item);

struct BoxEntry {
    ItemAmount amount;
    std::optional<Int> displayParameter;

    bool operator==(const BoxEntry&) const = default;
};

/// The entries in display order, each as a player of `profession` would receive it.
std::vector<BoxEntry> entriesOf(const GiftBox& box, Profession profession);

enum class OpenRefusal {
    /// The box asks for a choice, and none of its entries was chosen.
    BadChoice,
    /// The box has no entries, or is of a kind that this client does not know.
    Unusable,
};

/// What the box gave, or why it stayed shut.
using Opening = std::variant<std::vector<ItemAmount>, OpenRefusal>;

/// Opens one box; a box inside it comes out shut. A random box draws once, all entries being equally likely.
/// Only a choice box reads `choice`, an index into `entriesOf`.
Opening openBox(const GiftBox& box, Profession profession, const RandomSource& random,
                std::optional<Int> choice = std::nullopt);

}  // namespace rules::items
