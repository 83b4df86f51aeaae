/*
 * Builds the calendar of timed events. Each event function returns a template without id, times or
 * schedule text; addEvent completes it and appends one copy per slot to a shared vector. When all
 * events are in, write stores the vector as the single group 1. The slots in write set the opening
 * times, while the weekdays come from time_day in the template and are repeated by hand in labels
 * and descriptions.
 */
#include "CfgLiveness/RuleTexts.h"
#include "common/Workbook.h"
#include "rules/liveness/DailyCalendar.h"

namespace workbooks::liveness {
namespace {

using namespace rules::liveness;

// One opening of an event within a day. The id becomes the id of the calendar entry; the slots in
// write use 41 to 49 without a repeat.
struct Slot {
    Int id;
    /// What the schedule calls the slot.
    std::string_view label;
    /// HHMMSS.
    Int start;
    // Written like start, as a clock time and not as a duration: a ten-minute slot from 120000
    // ends at 121000.
    Int end;
};

// Splits the packed number by division and drops the seconds. For 121000, 121000 / 10000 gives 12,
// and 1210 % 100 gives 10, hence "12:10". Only the minutes are padded, so 90000 would read "9:00".
std::string hoursAndMinutes(Int time) {
    return fmt::format("{}:{:02}", time / 10000, time / 100 % 100);
}

/// Unlike the rules, a schedule writes its colour tags without blanks.
std::string scheduleOf(const std::vector<Slot>& slots) {
    std::string text;
    for (const Slot& slot : slots) {
        // The break goes in front of every slot but the first, so the text neither starts nor ends
        // with one. No slots give an empty text.
        if (!text.empty()) text += "<br/>";
        text += fmt::format("{}：<font color='#00ff00'>{}~{}</font>", slot.label, hoursAndMinutes(slot.start),
                            hoursAndMinutes(slot.end));
    }
    return text;
}

/// Adds an entry for each slot. An event is joined at the character of its own name, and shows the kinds
/// of its prizes rather than their amounts.
void addEvent(std::vector<CalendarEntry>& calendar, CalendarEntry event, const std::vector<Slot>& slots) {
    // One 1 for each prize keeps the two lists equally long: three prizes give {1, 1, 1}. Whatever
    // a template puts into prize_num is overwritten here.
    event.prize_num = Ids(event.prize_item.size(), 1);
    event.npcname = event.name;
    event.link = event.jump;
    // The text covers all slots and is set before the loop, so both entries of an event with two
    // slots show the whole schedule, not just their own time.
    event.time_desc = scheduleOf(slots);
    // The same event object is reused: id, start and end are overwritten on each pass, and
    // push_back stores a copy. A field that should differ between slots must be set inside this
    // loop.
    for (const Slot& slot : slots) {
        event.id = slot.id;
        event.time_start = TimeOfDay{slot.start};
        event.time_end = TimeOfDay{slot.end};
        calendar.push_back(event);
    }
}

// The last line of the description names 12:00, 18:00 and ten minutes in plain words. They match
// slots 41 and 42 in write and have to be changed along with them.
CalendarEntry idleGathering() {
    return {.time_day = {rules::activities::kEveryDay},
            .liveness_id = 1,
            .prize_item = {items::kBoundDiamonds, items::kGold, 7},
            .jump = 7,
            .level_limit = PackedLevel{100},
            .name = "全民泡点",
            .desc = numberedItems(".", {"活动期间前往" + highlight("主城广场") + "即可参与",
                                        "停留在泡点区域内可持续获得" + highlight("海量经验"),
                                        "每天12:00和18:00各开启一场，每场持续10分钟"}),
            .activity_icons = "qmpd.png",
            .show_time = 10,
            .show_state = 2};
}

// Days count from Monday as 1 to Sunday as 7, as the slot label in write confirms: 1, 3, 5, 7
// stands beside Monday, Wednesday, Friday and Sunday. In this calendar, events tied to weekdays
// have liveness_id 2 and those that run every day have 1.
CalendarEntry quiz() {
    return {.time_day = {1, 3, 5, 7},
            .liveness_id = 2,
            .prize_item = {items::kHonour, 7},
            .jump = 42,
            .level_limit = PackedLevel{1000},
            .name = "金榜题名",
            .desc = numberedItems(".", {"活动期间限时答题，" + highlight("答得越快") + "得分越高",
                                        "活动结束后按" + highlight("总分排名") + "发放奖励"}),
            .activity_icons = "jbtm.png",
            .show_time = 30,
            .show_state = 1};
}

// It opens at 19:00 like the quiz, but the days 2, 4, 6 fill the gaps the quiz leaves, so the two
// do not meet. Moving a day in either list can make them overlap.
CalendarEntry royalCityDefence() {
    return {.time_day = {2, 4, 6},
            .liveness_id = 2,
            .prize_item = {items::kHonour, items::kGold},
            .jump = 98002,
            .level_limit = PackedLevel{300},
            .name = "皇城守卫战",
            .desc = numberedItems(".", {"活动期间" + highlight("皇城") + "将遭到多波首领的进攻",
                                        "击杀首领可获得" + highlight("荣誉") + "和" + highlight("金币"),
                                        "每周二、周四、周六19:00开启，持续10分钟"}),
            .activity_icons = "hcsw.png",
            .show_time = 10,
            .show_state = 1};
}

// The description repeats the start at 21:00 and the ten minutes of slot 45.
CalendarEntry worldBoss() {
    return {.time_day = {rules::activities::kEveryDay},
            .liveness_id = 1,
            .prize_item = {items::kBoundDiamonds, items::kGold},
            .jump = 35001,
            .level_limit = PackedLevel{1000},
            .name = "世界首领",
            .desc = numberedItems(
                ".", {"全服玩家共同挑战" + highlight("世界首领"),
                      "首领被击杀后按" + highlight("伤害排名") + "发放奖励", "每天21:00开启，持续10分钟"}),
            .activity_icons = "sjsl.png",
            .show_time = 30,
            .show_state = 1};
}

// Opens twice a day, so it yields two entries, 46 and 47. The description repeats both start
// times.
CalendarEntry towerClimb() {
    return {.time_day = {rules::activities::kEveryDay},
            .liveness_id = 1,
            .prize_item = {items::kGold, 7},
            .jump = 36001,
            .level_limit = PackedLevel{500},
            .name = "勇闯魔塔",
            .desc = numberedItems(".", {"所有玩家从" + highlight("第1层") + "出发，击杀怪物即可进入下一层",
                                        "层数越高奖励越好，" + highlight("登顶") + "可获得额外奖励",
                                        "每天14:00和22:00各开启一场，每场持续10分钟"}),
            .activity_icons = "ycmt.png",
            .show_time = 10,
            .show_state = 2};
}

/// Two camps need a crowd, so the chase opens only on a server that has merged.
CalendarEntry campChase() {
    return {
        .time_day = {6, 7},
        .liveness_id = 2,
        .prize_item = {items::kHonour, 7},
        .jump = 38001,
        .level_limit = PackedLevel{1000},
        .name = "阵营追捕",
        .desc = numberedItems(".", {"玩家被随机分入" + highlight("追捕") + "或" + highlight("逃亡") + "阵营",
                                    "活动结束时" + highlight("总积分") + "较高的阵营获胜",
                                    "合服后开放，每周六、周日20:00开启，持续10分钟"}),
        .activity_icons = "zyzb.png",
        .mergeCnt = 1,
        .show_time = 30,
        .show_state = 1};
}

// Shares the 20:00 start with the camp chase, yet the days 1, 3, 5 keep clear of that event's 6
// and 7.
CalendarEntry chestField() {
    return {.time_day = {1, 3, 5},
            .liveness_id = 2,
            .prize_item = {items::kBoundDiamonds, 7},
            .jump = 40001,
            .level_limit = PackedLevel{300},
            .name = "天降宝箱",
            .desc = numberedItems(".", {"活动期间场景内会不断刷新" + highlight("宝箱"),
                                        "完成" + highlight("采集") + "即可获得宝箱中的奖励",
                                        "每周一、周三、周五20:00开启，持续10分钟"}),
            .activity_icons = "tjbx.png",
            .show_time = 10,
            .show_state = 2};
}

// The seven events give nine entries, since the idle gathering and the tower climb have two slots
// each. Entries stand in the order of these calls, which is also the order of the ids.
void write(GroupSheet<CalendarEntry>& sheet) {
    std::vector<CalendarEntry> calendar;
    addEvent(calendar, idleGathering(), {{41, "中午", 120000, 121000}, {42, "傍晚", 180000, 181000}});
    addEvent(calendar, quiz(), {{43, "周一、周三、周五、周日", 190000, 191000}});
    addEvent(calendar, royalCityDefence(), {{44, "周二、周四、周六", 190000, 191000}});
    addEvent(calendar, worldBoss(), {{45, "每天", 210000, 211000}});
    addEvent(calendar, towerClimb(), {{46, "下午", 140000, 141000}, {47, "晚上", 220000, 221000}});
    addEvent(calendar, campChase(), {{48, "周六、周日", 200000, 201000}});
    addEvent(calendar, chestField(), {{49, "周一、周三、周五", 200000, 201000}});
    sheet.add(1, calendar);
}

const Export kExport{ActivityShowData, write};

}  // namespace
}  // namespace workbooks::liveness
