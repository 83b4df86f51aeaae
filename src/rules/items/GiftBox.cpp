/*
 * Turns a gift box's parallel lists into entries for a profession and opens the box according to
 * its kind. openBox builds its contents through entriesOf, so a choice index means the same
 * position in both.
 */
#include "rules/items/GiftBox.h"

#include <algorithm>

namespace rules::items {

bool isGiftBox(const Rows<GiftBox>& boxes, Int item) {
    return boxes.contains(item);
}

std::vector<BoxEntry> entriesOf(const GiftBox& box, Profession profession) {
    std::vector<BoxEntry> entries;
    for (std::size_t i = 0; i < std::min(box.item_types.size(), box.item_nums.size()); ++i) {
        const auto amount = singleItem(itemForProfession(box.item_types[i], profession), box.item_nums[i]);
        if (!amount) continue;
        // The index is that of the table's lists, so a skipped pair does not shift the parameters
        // of later entries.
        const bool hasParameter = !box.exparam_show.isNone() && i < box.exparam_show.size();
        entries.push_back({*amount, hasParameter ? std::optional(box.exparam_show[i]) : std::nullopt});
    }
    return entries;
}

Opening openBox(const GiftBox& box, Profession profession, const RandomSource& random,
                std::optional<Int> choice) {
    std::vector<ItemAmount> contents;
    for (const BoxEntry& entry : entriesOf(box, profession)) contents.push_back(entry.amount);
    // Checked before the switch so that a random draw is not made among zero entries.
    if (contents.empty()) return OpenRefusal::Unusable;

    switch (box.sort) {
        case BoxKind::Random: return std::vector{contents.at(random(std::ssize(contents)))};
        case BoxKind::Everything: return contents;
        case BoxKind::Choice:
            // The index counts entries left after skipping: items 101, 0, 102 with counts 1, 0, 2
            // make choice 1 give item 102.
            if (!choice || *choice < 0 || *choice >= std::ssize(contents)) return OpenRefusal::BadChoice;
            return std::vector{contents[*choice]};
    }
    // Reached when the table holds a sort value outside the enumerators.
    return OpenRefusal::Unusable;
}

}  // namespace rules::items
