#pragma once

#include "common/Pieces.h"
#include "common/Workbook.h"
#include "rules/items/GiftBox.h"

namespace workbooks::boxes {

using namespace rules::items;

using Entries = std::vector<ItemAmount>;

Entries oneEach(const Ids& items);

/// One item, in an entry for each of the counts.
Entries amounts(Int item, const Ids& counts);

Entries operator+(Entries first, const Entries& second);

/// Writes the boxes of one kind into the sheet of `GiftItemTypeData`.
class BoxSheet {
public:
    BoxSheet(RowSheet<GiftBox>& sheet, BoxKind kind) : sheet_(sheet), kind_(kind) {}

    /// A box with one of each item.
    void add(Int box, const Ids& items) { addEntries(box, oneEach(items)); }

    void addEntries(Int box, const Entries& entries);

    /// The first box holds one of each item, and each further box the same items `grades` higher.
    void addRising(Int firstBox, Int lastBox, Ids items, Int grades = kGradesPerTier);

    /// Shows `parameter` beside every entry of a box written earlier.
    void showParameter(Int box, Int parameter);

private:
    RowSheet<GiftBox>& sheet_;
    BoxKind kind_;
};

}  // namespace workbooks::boxes
