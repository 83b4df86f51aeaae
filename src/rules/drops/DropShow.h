#pragma once

#include <optional>
#include <vector>

#include "rules/common/ServerAge.h"
#include "rules/common/WorldIds.h"

namespace rules::drops {

/// What a monster shows as its possible drops, from one day of the server's life on.
struct DropShow {
    /// The monster type id.
    Int id = 0;
    /// The id of the description text.
    Int desc_type = 152;
    Int merge_cnt = 0;
    Int req_days = 1;
    /// Item type ids in display order; one may stand several times.
    IntList drop_show_item;
    IntList drop_show_canyu;
    /// Empty, or a star count for each item.
    IntList drop_show_star;
    std::optional<Int> drop_rate;

    ServerDay gate() const { return {merge_cnt, req_days}; }

    TABLE_RECORD(DropShow, id, desc_type, merge_cnt, req_days, drop_show_item, drop_show_canyu,
                 drop_show_star, drop_rate);
};

/// By monster type id: one record, or a variant list among which the server's age chooses.
inline constexpr table::TwoLevels<DropShow> DropShowData{"DropShowData", "CfgMonster", &DropShow::id};

using DropGroup = Group<DropShow>;

/// The record in force at `age`: the one with the greatest gate reached, if any is. A gate that is never met
/// (see `neverMet`) is never reached. Of two records with one gate the earlier applies.
std::optional<DropShow> applicableRecord(DropGroup group, ServerAge age);

struct ShownDrop {
    Int item = 0;
    Int stars = 0;

    bool operator==(const ShownDrop&) const = default;
};

/// The record's items with their stars, in display order.
std::vector<ShownDrop> shownDrops(const DropShow& record);

/// The monster type ids of a map that have a drop display, ascending.
std::vector<Int> monstersOfMap(const Groups<DropShow>& drops, Int mapId);

}  // namespace rules::drops
