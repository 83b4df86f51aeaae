#pragma once

#include "rules/merge_activities/MergeActivity.h"

namespace rules::merge_activities {

struct RedPacket {
    /// The points that opening it takes.
    Int req_score = 0;
    /// A text, unlike the two images after it.
    std::string item_name;
    std::string pack_title;
    std::string pack_bg;
    Rewards award;

    TABLE_RECORD(RedPacket, req_score, item_name, pack_title, pack_bg, award);
};

/// A way of earning points, as the screen lists it. The server does the counting.
struct PacketTask {
    std::string des;
    /// The points for doing it once, and how often that counts in a day.
    Int score = 0;
    Int max_times = 0;

    TABLE_RECORD(PacketTask, des, score, max_times);
};

/// Packets that the day's points open in turn, round after round, up to a cap.
struct RedPackets {
    /// The id of the help text.
    Int lang = 0;
    Int max_score = 0;
    std::string des;
    std::vector<RedPacket> award_show;
    std::vector<PacketTask> task_show;

    TABLE_RECORD(RedPackets, lang, max_score, des, award_show, task_show);
};

inline constexpr StagedTable<RedPackets> kRedPackets{"ActivityConf_900000326"};

/// The points that the day must reach for its packet number `number`, from 1. None if that lies past the cap.
std::optional<Int> pointsForPacket(const RedPackets& packets, Int number);

/// How many packets the day's points open in all. None for negative points.
std::optional<Int> packetsEarned(const RedPackets& packets, Int points);

/// The packet that may be opened now, after `opened` others today, or null.
const RedPacket* packetDue(const RedPackets& packets, Int points, Int opened);

/// From then on the screen shows that all packets have been claimed.
bool capReached(const RedPackets& packets, Int points);

}  // namespace rules::merge_activities
