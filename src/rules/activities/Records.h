#pragma once

#include <optional>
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
    for (const Entry& entry : pool) total += entry.w;
    if (index >= pool.size() || total <= 0) return std::nullopt;
    return Chance{pool[index].w, total};
}

/// The items that carry the top-prize mark when they are won, whether or not a list of the stage shows them.
using TopPrizes = IdSet;

/// The indexes of the milestones that `count` has reached, for any list with a `threshold` member.
template <class Milestone>
std::vector<std::size_t> milestonesReached(const std::vector<Milestone>& milestones,
                                           Int Milestone::*threshold, Int count) {
    std::vector<std::size_t> reached;
    for (std::size_t index = 0; index < milestones.size(); ++index) {
        if (milestones[index].*threshold <= count) reached.push_back(index);
    }
    return reached;
}

/// The rewards as a player of `profession` receives them.
std::vector<items::ItemAmount> rewardsFor(const Rewards& rewards, Profession profession);

}  // namespace rules::activities
