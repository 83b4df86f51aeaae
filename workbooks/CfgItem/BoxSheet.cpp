/*
 * Composes lists of items with their counts and writes them as gift boxes. A record keeps items
 * and counts in two parallel lists, which addEntries fills together so that they stay aligned.
 */
#include "CfgItem/BoxSheet.h"

namespace workbooks::boxes {

Entries oneEach(const Ids& items) {
    Entries entries;
    for (const Int item : items) entries.push_back({item, 1});
    return entries;
}

Entries amounts(Int item, const Ids& counts) {
    Entries entries;
    for (const Int count : counts) entries.push_back({item, count});
    return entries;
}

Entries operator+(Entries first, const Entries& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void BoxSheet::addEntries(Int box, const Entries& entries) {
    Ids items;
    Ids counts;
    for (const auto [item, count] : entries) {
        items.push_back(item);
        counts.push_back(count);
    }
    sheet_.add(box, {.sort = kind_, .item_types = items, .item_nums = counts});
}

void BoxSheet::addRising(Int firstBox, Int lastBox, Ids items, Int grades) {
    for (const Int box : range(firstBox, lastBox)) {
        add(box, items);
        // Raised only after the box is written, so the first box holds the items as given and the
        // third holds them two rises higher.
        for (Int& item : items) item += grades;
    }
}

void BoxSheet::showParameter(Int box, Int parameter) {
    GiftBox& record = sheet_.edit(box);
    // One copy per entry keeps this list as long as the item list.
    record.exparam_show = Ids(record.item_types.size(), parameter);
}

}  // namespace workbooks::boxes
