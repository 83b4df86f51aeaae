#pragma once

#include <optional>
#include <vector>

#include "rules/common/Profession.h"

// An item field holds an item type id, or a resource code that stands for a currency or a counter.
namespace rules::items {

inline constexpr Int kDiamonds = 0;
inline constexpr Int kGold = 1;
inline constexpr Int kBoundDiamonds = 5;
inline constexpr Int kHonour = 16;

/// So many of an item, or so much of a resource.
struct ItemAmount {
    Int item = 0;
    Int count = 0;

    bool operator==(const ItemAmount&) const = default;
};

constexpr bool isResourceCode(Int item) {
    return item < 100;
}

/// An item type id reads as its family, a two-digit slot, the profession digit and a three-digit grade.
/// Only families 8 and 9 mean a profession by that digit.
struct ItemIdParts {
    Int family = 0;
    Int slot = 0;
    Int professionDigit = 0;
    Int grade = 0;

    bool operator==(const ItemIdParts&) const = default;
};

constexpr ItemIdParts splitItemId(Int item) {
    return {item / 1000000, item / 10000 % 100, item / 1000 % 10, item % 1000};
}

constexpr Int itemId(ItemIdParts parts) {
    return parts.family * 1000000 + parts.slot * 10000 + parts.professionDigit * 1000 + parts.grade;
}

/// What `item` stands for to a player of `profession`. Outside the shop, tables write the warrior's version
/// of an item that differs by profession; every other id stands for itself.
Int itemForProfession(Int item, Profession profession);

/// A field of one id beside one count: 0 with 0 is no item, while 0 with a count is diamonds.
std::optional<ItemAmount> singleItem(Int item, Int count);

/// Pairs an id list with its count list, in list order and without merging repeated ids.
std::vector<ItemAmount> parallelItems(const IntList& items, const IntList& counts);

}  // namespace rules::items
