/*
 * Turns the day's points into packets by dividing them into full rounds and a remainder. Both
 * directions, points to packets and packet to points, rest on the running totals of one round. An
 * unusable packet list yields empty totals, which packetsEarned reports as none and its callers
 * treat as no packets.
 */
#include "rules/merge_activities/RedPackets.h"

#include <algorithm>

namespace rules::merge_activities {
namespace {

/// The points that one round has taken after each of its packets. Empty if a packet's points make no sense.
std::vector<Int> runningTotals(const RedPackets& packets) {
    std::vector<Int> totals;
    Int total = 0;
    for (const RedPacket& packet : packets.award_show) {
        // Positive scores keep the totals strictly rising, as the binary search in packetsEarned
        // needs.
        if (packet.req_score <= 0 || __builtin_add_overflow(total, packet.req_score, &total)) return {};
        totals.push_back(total);
    }
    return totals;
}

}  // namespace

std::optional<Int> pointsForPacket(const RedPackets& packets, Int number) {
    // Passing this check also proves that the totals are not empty, so the divisions below are by
    // at least 1.
    if (number < 1 || number > packetsEarned(packets, packets.max_score).value_or(0)) return std::nullopt;
    const std::vector<Int> totals = runningTotals(packets);
    // With scores 10, 20 and 30 the totals are 10, 30 and 60. Packet 5 is the second of round two:
    // 60 + 30 = 90.
    return (number - 1) / std::ssize(totals) * totals.back() + totals[(number - 1) % std::ssize(totals)];
}

std::optional<Int> packetsEarned(const RedPackets& packets, Int points) {
    const std::vector<Int> totals = runningTotals(packets);
    if (totals.empty()) return std::nullopt;
    const auto rounds = activities::timesPaid(std::min(points, packets.max_score), totals.back());
    if (!rounds) return std::nullopt;
    // Counts the totals up to and including the remainder. With totals 10, 30, 60 and 100 points,
    // one round leaves 40, which opens 2 more: 3 + 2 = 5.
    const Int inLastRound =
        std::upper_bound(totals.begin(), totals.end(), rounds->remainder) - totals.begin();
    return rounds->times * std::ssize(totals) + inLastRound;
}

const RedPacket* packetDue(const RedPackets& packets, Int points, Int opened) {
    if (opened < 0 || opened >= packetsEarned(packets, points).value_or(0)) return nullptr;
    // The list repeats each round: with 3 packets, 4 opened leads to index 1.
    return &packets.award_show[opened % std::ssize(packets.award_show)];
}

bool capReached(const RedPackets& packets, Int points) {
    return points >= packets.max_score;
}

}  // namespace rules::merge_activities
