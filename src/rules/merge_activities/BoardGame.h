#pragma once

#include "rules/merge_activities/MergeActivity.h"

namespace rules::merge_activities {

/// The table holds this number only in its description.
inline constexpr Int kBoardPointsPerHunt = 5;

struct BoardLayer {
    /// The points that one move takes.
    Int cost_num = 0;
    /// The prize of each square, in board order.
    Rewards items;

    TABLE_RECORD(BoardLayer, cost_num, items);
};

/// A board on which treasure hunts pay for moves. The server decides how far a move goes.
struct BoardGame {
    std::string des;
    /// By layer, from 1 in the order of play.
    Keyed<BoardLayer> item_cfg;

    TABLE_RECORD(BoardGame, des, item_cfg);
};

inline constexpr StagedTable<BoardGame> kBoardGame{"ActivityConf_900000323"};

/// Where the piece stands. A new stage starts here, before the first square of the first layer.
struct BoardPlace {
    Int layer = 1;
    Int square = 0;

    bool operator==(const BoardPlace&) const = default;
};

/// None for a negative count.
std::optional<Int> boardPointsFor(Int treasureHunts);

/// The moves that `points` pay on the layer, and the points left after them.
std::optional<activities::TimesPaid> movesPaid(const BoardGame& board, Int layer, Int points);

struct BoardMove {
    /// Of every square passed or landed on.
    Rewards prizes;
    /// Where the next move begins: after a layer's last square the next layer, and after the last layer
    /// nowhere.
    std::optional<BoardPlace> next;
};

/// A move of `squares`, which stops at the end of its layer. None if it cannot be made.
std::optional<BoardMove> advance(const BoardGame& board, BoardPlace from, Int squares);

}  // namespace rules::merge_activities
