/*
 * Checks that 999 in a day gate means never, even on a server far older than 999 days, while 999
 * in a level or VIP gate is an ordinary threshold. A list of cases pairs a field's name with a
 * function that sets the gate and tells whether the content opens. Drop variants and arena stages
 * go through packed tables that the helpers build; the other cases hand a record straight to the
 * rule.
 */
#include <functional>

#include "rules/activities/HubSections.h"
#include "rules/arena/Ladder.h"
#include "rules/boss_maps/BossMap.h"
#include "rules/drops/DropShow.h"
#include "rules/festival/Festival.h"
#include "rules/liveness/DailyCalendar.h"
#include "rules/places/Dungeon.h"
#include "rules/places/Teleport.h"
#include "rules/shop/Goods.h"
#include "support/Content.h"
#include "support/Files.h"
#include "table/Sheets.h"

// A table in the package folder may hold gates that no built-in row holds.
namespace rules {
namespace {

/// Long after day 999 of the server's opening, and of its first merge.
constexpr ServerAge kOld = {.openDay = 1200, .mergeCount = 1, .mergeDay = 1200};

// The first variant opens on day 1, so value() has a record to return even when the gate shuts the
// second. With a gate of 999 the record found has a req_days of 1, and the comparison gives false.
bool dropVariantShows(Int gate) {
    table::GroupSheet sheet(drops::DropShowData);
    sheet.add(1, {{.req_days = 1}, {.req_days = gate}});
    const auto file = table::TableFile::fromBytes("Gated", sheet.pack());
    return drops::applicableRecord(Groups<drops::DropShow>(file).find(1), kOld).value().req_days == gate;
}

// Both merge bounds equal the merge count of kOld, which leaves down_merge_days to decide.
bool arenaStageHolds(Int gate) {
    table::RowSheet sheet(arena::ArenaStageData);
    sheet.add(1, {.down_merge_times = 1, .up_merge_times = 1, .down_merge_days = gate});
    const support::TempFolder folder;
    folder.write("ArenaStageData.tbl", sheet.pack());
    return arena::arenaStage(Tables(folder.path()), kOld).has_value();
}

/// A boss map that is open to everyone on the first day, with one gate set.
boss_maps::BossMap bossMapWith(Int boss_maps::BossMap::*field, Int gate) {
    boss_maps::BossMap map = content()[boss_maps::BossMapData].find(700).value();
    map.*field = gate;
    return map;
}

TEST(DayGates, OfDay999KeepEveryKindOfContentShutWhileOtherGatesOf999Open) {
    using activities::Calendar;
    using boss_maps::BossMap;
    // A df level of 999 meets req_min_df_lv gates of 998 and 999 alike.
    const boss_maps::Entrant top{.level = PackedLevel{50990000}, .dfLevel = 999};
    const struct {
        const char* field;
        std::function<bool(Int gate)> opens;
        bool isDayCount;
    } cases[] = {
        {"a drop variant's req_days", dropVariantShows, true},
        {"a boss map's req_start_days",
         [&](Int gate) { return !entryRefusal(bossMapWith(&BossMap::req_start_days, gate), top, kOld); },
         true},
        {"a teleport's req_start_days",
         [](Int gate) { return !places::teleportRefusal({.req_start_days = gate}, {}, kOld); }, true},
        {"a dungeon floor's startDay", [](Int gate) { return places::isOpen({.startDay = gate}, kOld); },
         true},
        {"a good's open_day", [](Int gate) { return shop::isOnOffer({.open_day = gate}, kOld); }, true},
        {"a daily calendar entry's mergeDay",
         [](Int gate) { return liveness::isOffered({.mergeDay = gate, .mergeCnt = 1}, kOld); }, true},
        {"an arena stage's down_merge_days", arenaStageHolds, true},
        {"an activity stage's first day code",
         [](Int gate) {
             // The thousand places the code in merge count 1, where kOld is: a gate of 998 gives
             // 1998, day 998 after the first merge.
             const Calendar calendar{.x_stage_cfg = {{101, {1000 + gate, kForever}}}};
             return activities::openStage(calendar, kOld).has_value();
         },
         true},
        {"an activity cycle's begin_day",
         [](Int gate) {
             // Day 1200 is the 203rd counted from a begin_day of 998, still inside the first round
             // of 500 days.
             const Calendar calendar{.x_round_cfg = activities::Cycles{
                                         {1, {.begin_day = gate, .round_days = 500, .round_stage = {101}}}}};
             return activities::openStage(calendar, kOld).has_value();
         },
         true},
        {"a gifts-from-heaven stage's first day",
         [](Int gate) {
             return activities::openStage(activities::GiftsFromHeaven{{1, {.open_day = {gate, kForever}}}},
                                          kOld)
                 .has_value();
         },
         true},
        // Not day counts: the player's level, df level and VIP level.
        {"a festival's open_level", [](Int gate) { return festival::opensFor({.open_level = gate}, 999); },
         false},
        {"a boss map's req_min_df_lv",
         [&](Int gate) { return !entryRefusal(bossMapWith(&BossMap::req_min_df_lv, gate), top, kOld); },
         false},
        {"a teleport's vip_req",
         [](Int gate) { return !places::teleportRefusal({.vip_req = gate}, {.vipLevel = 999}, kOld); },
         false},
    };
    for (const auto& [field, opens, isDayCount] : cases) {
        // Opening at 998 shows that nothing but the step to 999 shuts the day gates.
        EXPECT_TRUE(opens(998)) << field << " of 998";
        EXPECT_EQ(opens(999), !isDayCount) << field << " of 999";
    }
    // On opening day a gate of 999 is already reported as NeverOpens, not as a day to wait for.
    EXPECT_EQ(entryRefusal(bossMapWith(&BossMap::req_start_days, 999), top, openDay(1)),
              boss_maps::Refusal::NeverOpens);
}

}  // namespace
}  // namespace rules
