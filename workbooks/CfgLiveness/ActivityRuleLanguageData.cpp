/*
 * Builds the rule texts of events, one row per id. Each text function returns a finished numbered
 * list with its colour tags already inside, and write stores that string as the desc of a row. The
 * functions take no arguments and share no state, so a text changes only where it is typed.
 */
#include "CfgLiveness/RuleTexts.h"
#include "common/Workbook.h"
#include "rules/liveness/DailyCalendar.h"

namespace workbooks::liveness {
namespace {

using namespace rules::liveness;

// The Chinese full stop is added after warning() returns, so it stays outside the red colour. The
// other lists that end in a warning do the same.
std::string royalCityWaves() {
    return numberedItems("、",
                         {"活动开启后，" + highlight("皇城") + "将遭到" + highlight("多波首领") + "的进攻；",
                          "击杀本波" + highlight("全部首领") + "后，下一波首领随即出现；",
                          "波数越高，首领掉落的" + highlight("宝物") + "越珍贵；",
                          warning("活动结束时，未被击杀的首领将会消失") + "。"});
}

std::string rareBosses() {
    return numberedItems(".", {"稀有首领每天定时在活动地图刷新", "击杀稀有首领有几率获得珍稀装备和材料"});
}

std::string campChase() {
    return numberedItems(
        "、", {"进入战场后，玩家被随机分入" + highlight("追捕") + "或" + highlight("逃亡") + "阵营；",
               "追捕方击败对手、逃亡方保持存活均可获得" + highlight("积分") + "；",
               "活动结束时，" + highlight("总积分") + "较高的阵营获胜；",
               warning("中途离开战场将清空个人积分") + "。"});
}

std::string chestField() {
    return numberedItems("、", {"活动期间，场景内会不断刷新" + highlight("宝箱") + "；",
                                "完成" + highlight("采集") + "即可获得宝箱中的奖励；",
                                "场景中央的" + highlight("黄金宝箱") + "奖励最为丰厚；",
                                warning("采集时受到攻击会被打断") + "。"});
}

// The two sessions a day are plain words here, so a change to a schedule does not reach this text.
std::string floorHunt() {
    return numberedItems(".",
                         {"活动每天开启" + highlight("2场") + "，所有玩家从" + highlight("第1层") + "出发；",
                          "击杀足够数量的怪物即可进入" + highlight("下一层") + "；",
                          "层数越高奖励越好，" + highlight("登顶") + "可获得额外奖励；",
                          warning("被击败后有几率掉落一层") + "。"});
}

std::string worldBoss() {
    return numberedItems("、", {"活动开启后，全服玩家共同挑战" + highlight("世界首领") + "；",
                                "首领被击杀后，按" + highlight("伤害排名") + "发放奖励；",
                                "完成" + highlight("最后一击") + "的玩家可获得额外奖励；",
                                warning("未造成伤害的玩家无法获得奖励") + "。"});
}

void write(RowSheet<RuleText>& sheet) {
    // These ids get a row with every field at its default, so they are present in the sheet but
    // carry no rule text.
    for (const Int withoutRules : range(101, 106)) sheet.add(withoutRules, {});
    sheet.add(201, {.desc = royalCityWaves()});
    sheet.add(210, {.desc = rareBosses()});
    sheet.add(211, {.desc = campChase()});
    sheet.add(221, {.desc = chestField()});
    sheet.add(231, {.desc = floorHunt()});
    sheet.add(241, {.desc = worldBoss()});
}

const Export kExport{ActivityRuleLanguageData, write};

}  // namespace
}  // namespace workbooks::liveness
