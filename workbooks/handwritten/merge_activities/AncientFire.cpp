/*
 * Builds a boss activity with a row of timed instances for stages 401, 501 and 601. write() gives
 * what differs by stage in a FireStage, and stage() turns each of its drop rates into one
 * instance, taking the hunt requirement and the boss from the same position. Map, positions, time
 * and special drop are the same for all instances of a stage.
 */
#include "rules/merge_activities/AncientFire.h"

#include "handwritten/merge_activities/MergeActivity.h"

namespace workbooks::activities {
namespace {

// Goes into both map_id and the monster id, which must name the same map.
constexpr Int kBossMap = 508;

struct FireStage {
    // Left empty by 401, which then passes no title on.
    std::optional<std::string> title;
    std::string_view picture;
    // Serials run on from here by one for each instance: 71 with three drop rates gives 71, 72 and
    // 73.
    Int firstBossSerial;
    Int specialDrop;
    /// One for each instance.
    Ids dropRates;
};

AncientFire stage(const FireStage& stage) {
    // The number of drop rates decides the number of instances. Two, as in 401, use 15 and 50;
    // more than three would fail in at().
    const Ids treasureHunts{15, 50, 100};
    AncientFire fire{.title = stage.title,
                     .jump_link = "@use,3,35,68",
                     .top_icon = mergeImage(stage.picture),
                     .bg_path = mergeImage("st_merge_pic_2204_2.jpg")};
    for (const auto [step, dropRate] : numbered(stage.dropRates)) {
        fire.instances.push_back({.req_xun_bao_times = treasureHunts.at(step),
                                  .monster_type = monsterTypeId(kBossMap, stage.firstBossSerial + step),
                                  .map_id = kBossMap,
                                  .user_enter_pos = {16, 28},
                                  .during_secs = 1800,
                                  .monster_flush_pos = {20, 24},
                                  .special_drop = {stage.specialDrop},
                                  .drop_rate = dropRate});
    }
    return fire;
}

StagedActivity<AncientFire> write() {
    return {{.calendar = onceInWeek(2, {401, 501, 601}),
             .bodies = {{401, stage({.picture = "st_ops_pic_4202.jpg",
                                     .firstBossSerial = 61,
                                     .specialDrop = 60209003,
                                     .dropRates = {200, 1000}})},
                        {501, stage({.title = "寻宝战首领，赢上古异火",
                                     .picture = "st_ops_pic_5202_2.png",
                                     .firstBossSerial = 71,
                                     .specialDrop = 60216002,
                                     .dropRates = {800, 1800, 3200}})},
                        {601, stage({.title = "异火再现，首领掉落绝世珍宝",
                                     .picture = "st_ops_pic_5202_3.png",
                                     .firstBossSerial = 81,
                                     .specialDrop = 60230001,
                                     .dropRates = {200, 1000, 1800}})}}}};
}

const Export kExport{kAncientFire, write};

}  // namespace
}  // namespace workbooks::activities
