/*
 * Converts treasure hunts into board points, points into moves, and a move into prizes and the
 * next place.
 */
#include "rules/merge_activities/BoardGame.h"

#include <algorithm>

namespace rules::merge_activities {

std::optional<Int> boardPointsFor(Int treasureHunts) {
    Int points = 0;
    // The builtin reports overflow as a result, where a plain signed multiplication would be
    // undefined.
    if (treasureHunts < 0 || __builtin_mul_overflow(treasureHunts, kBoardPointsPerHunt, &points)) {
        return std::nullopt;
    }
    return points;
}

std::optional<activities::TimesPaid> movesPaid(const BoardGame& board, Int layer, Int points) {
    const BoardLayer* found = board.item_cfg.find(layer);
    return found ? activities::timesPaid(points, found->cost_num) : std::nullopt;
}

std::optional<BoardMove> advance(const BoardGame& board, BoardPlace from, Int squares) {
    const BoardLayer* layer = board.item_cfg.find(from.layer);
    if (!layer || squares < 1 || from.square < 0 || from.square >= std::ssize(layer->items)) {
        return std::nullopt;
    }

    const Int last = std::ssize(layer->items);
    // Limiting the step before adding avoids overflow and drops surplus squares: from square 8 of
    // 10, 5 squares reach 10.
    const Int reached = from.square + std::min(squares, last - from.square);
    // The starting square's prize is included and the reached one's is not: 3 squares from 2 take
    // 2, 3 and 4.
    BoardMove move{.prizes = Rewards(layer->items.begin() + from.square, layer->items.begin() + reached)};
    if (reached < last) {
        move.next = BoardPlace{from.layer, reached};
    } else if (from.layer < std::ssize(board.item_cfg)) {
        // The layer count serves as the last layer number, so layers must run from 1 without gaps.
        move.next = BoardPlace{.layer = from.layer + 1};
    }
    return move;
}

}  // namespace rules::merge_activities
