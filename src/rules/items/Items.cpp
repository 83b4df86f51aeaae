/*
 * Adapts item ids to a profession and turns id and count fields into amounts. parallelItems passes
 * each pair through singleItem, so both treat an empty pair alike.
 */
#include "rules/items/Items.h"

#include <algorithm>

namespace rules::items {

Int itemForProfession(Int item, Profession profession) {
    const ItemIdParts parts = splitItemId(item);
    const bool isWarriors =
        (parts.family == 8 || parts.family == 9) && parts.professionDigit == codeOf(Profession::Warrior);
    if (!isWarriors || profession == Profession::Any) return item;
    // The profession digit is the thousands digit, so a code 2 above the warrior's adds 2000 and
    // leaves slot and grade unchanged.
    return item + (codeOf(profession) - codeOf(Profession::Warrior)) * 1000;
}

std::optional<ItemAmount> singleItem(Int item, Int count) {
    if (item == 0 && count == 0) return std::nullopt;
    return ItemAmount{item, count};
}

std::vector<ItemAmount> parallelItems(const IntList& items, const IntList& counts) {
    std::vector<ItemAmount> amounts;
    for (std::size_t i = 0; i < std::min(items.size(), counts.size()); ++i) {
        // Empty pairs drop out, so a position in the result may differ from that in the lists.
        if (const auto amount = singleItem(items[i], counts[i])) amounts.push_back(*amount);
    }
    return amounts;
}

}  // namespace rules::items
