#include "CfgLiveness/RuleTexts.h"
#include "common/Workbook.h"
#include "rules/liveness/DailyCalendar.h"

namespace workbooks::liveness {
namespace {

using namespace rules::liveness;

struct Slot {
    Int id;
    /// What the schedule calls the slot.
    std::string_view label;
    /// HHMMSS.
    Int start;
    Int end;
};

std::string hoursAndMinutes(Int time) {
    return fmt::format("{}:{:02}", time / 10000, time / 100 % 100);
}

/// Unlike the rules, a schedule writes its colour tags without blanks.
std::string scheduleOf(const std::vector<Slot>& slots) {
    std::string text;
    for (const Slot& slot : slots) {
        if (!text.empty()) text += "<br/>";
        text += fmt::format("{}：<font color='#00ff00'>{}~{}</font>", slot.label, hoursAndMinutes(slot.start),
                            hoursAndMinutes(slot.end));
    }
    return text;
}

/// Adds an entry for each slot. An event is joined at the character of its own name, and shows the kinds
/// of its prizes rather than their amounts.
void addEvent(std::vector<CalendarEntry>& calendar, CalendarEntry event, const std::vector<Slot>& slots) {
    event.prize_num = Ids(event.prize_item.size(), 1);
    event.npcname = event.name;
    event.link = event.jump;
    event.time_desc = scheduleOf(slots);
    for (const Slot& slot : slots) {
        event.id = slot.id;
        event.time_start = TimeOfDay{slot.start};
        event.time_end = TimeOfDay{slot.end};
        calendar.push_back(event);
    }
}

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

void write(GroupSheet<CalendarEntry>& sheet) {
    std::vector<CalendarEntry> calendar;
    addEvent(calendar, idleGathering(), {{41, "中午", 120000, 121000}, {42, "傍晚", 180000, 181000}});
    addEvent(calendar, quiz(), {{43, "周一、周三、周五、周日", 190000, 191000}});
    sheet.add(1, calendar);
}

const Export kExport{ActivityShowData, write};

}  // namespace
}  // namespace workbooks::liveness
