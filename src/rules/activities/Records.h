#pragma once

#include <optional>
#include <ranges>
#include <vector>

#include "rules/items/Items.h"

// The records that recur across the activity configurations.
namespace rules::activities {

struct Reward {
    /// An item type id or a resource code.
    Int itemtype = 0;
    Int num = 1;
    Int flag = 1;

    TABLE_RECORD(Reward, itemtype, num, flag);
};

/// Granted or shown together, in display order. One item may stand several times.
using Rewards = std::vector<Reward>;

/// The rewards as a player of `profession` receives them.
std::vector<items::ItemAmount> rewardsFor(const Rewards& rewards, Profession profession);

/// The same for an id list with its count list.
std::vector<items::ItemAmount> rewardsFor(const IntList& items, const IntList& counts, Profession profession);

// The tables spell an item with its count in several ways, and each keeps its own.

/// A reward that stands alone instead of in a list.
struct SingleReward {
    Int item_type = 0;
    Int num = 1;
    Int flag = 1;

    TABLE_RECORD(SingleReward, item_type, num, flag);
};

/// A special award that a panel shows.
struct DisplayEntry {
    Int item_type = 0;
    Int num = 1;

    TABLE_RECORD(DisplayEntry, item_type, num);
};

/// A big award, or the ticket that a draw takes.
struct ItemEntry {
    Int item_type = 0;
    Int item_num = 1;

    TABLE_RECORD(ItemEntry, item_type, item_num);
};

/// A price in items, or a top prize that is only listed.
struct CostEntry {
    Int itemtype = 0;
    Int num = 1;

    TABLE_RECORD(CostEntry, itemtype, num);
};

/// An entry of a list that the server draws from, with its relative weight.
struct PoolEntry {
    Int w = 0;
    Int itemtype = 0;
    Int num = 1;
    Int flag = 1;
    /// Whether a win is announced; some tables leave it out.
    std::optional<bool> rumor;

    TABLE_RECORD(PoolEntry, w, itemtype, num, flag, rumor);
};

using Pool = std::vector<PoolEntry>;

/// The exact fraction `weight / total`.
struct Chance {
    Int weight = 0;
    Int total = 0;

    bool operator==(const Chance&) const = default;
};

/// The chance of drawing the entry at `index` from any list whose entries have a weight `w`.
template <class Entry>
std::optional<Chance> chanceOf(const std::vector<Entry>& pool, std::size_t index) {
    Int total = 0;
    for (const Entry& entry : pool) {
        if (entry.w < 0 || __builtin_add_overflow(total, entry.w, &total)) return std::nullopt;
    }
    if (index >= pool.size() || total == 0) return std::nullopt;
    return Chance{pool[index].w, total};
}

/// The items that carry the top-prize mark when they are won, whether or not a list of the stage shows them.
using TopPrizes = IdSet;

/// The entry at `position` of a list that its table numbers from 1, or null.
template <std::ranges::contiguous_range List>
const std::ranges::range_value_t<List>* atPosition(const List& list, Int position) {
    return position >= 1 && position <= std::ssize(list) ? &list[position - 1] : nullptr;
}

/// A prize for reaching a count.
struct CountMilestone {
    Int req_count = 0;
    /// The position in its list, by which it is claimed.
    Int getIndex = 0;
    Rewards award;

    TABLE_RECORD(CountMilestone, req_count, getIndex, award);
};

/// The positions, from 1, of the milestones that `count` has reached and that are not yet `claimed`, for any
/// list or group of records with a `threshold` member.
template <class Milestone, class List = std::vector<Milestone>>
std::vector<Int> milestonesDue(const List& milestones, Int Milestone::*threshold, Int count,
                               const IdSet& claimed = {}) {
    std::vector<Int> due;
    for (Int position = 1; position <= std::ssize(milestones); ++position) {
        if (milestones[position - 1].*threshold <= count && !claimed.contains(position)) {
            due.push_back(position);
        }
    }
    return due;
}

/// The same for milestones that stand under keys, and are claimed by them.
template <class Milestone>
std::vector<Int> milestonesDue(const Keyed<Milestone>& milestones, Int Milestone::*threshold, Int count,
                               const IdSet& claimed = {}) {
    std::vector<Int> due;
    for (const auto& [key, milestone] : milestones) {
        if (milestone.*threshold <= count && !claimed.contains(key)) due.push_back(key);
    }
    return due;
}

}  // namespace rules::activities
