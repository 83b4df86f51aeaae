#include <map>

#include "CfgMonster/BossMapData/Series.h"
#include "rules/places/Teleport.h"

namespace workbooks {
namespace {

using namespace rules::places;
using rules::boss_maps::BossMap;
using Names = std::vector<std::string>;

constexpr Int kTown = 103;

std::string linkText(std::string_view label, Int npc, Int map, MapCell cell) {
    return fmt::format("{{{}:111,0,{},{},{},{}}}", label, npc, map, cell.x, cell.y);
}

/// A character in town who offers one of the game's features.
struct Host {
    Int teleport;
    Int level;
    MapCell landing;
    Int npc;
    MapCell cell;
    const char* description;
    /// Where the link does not show the description.
    const char* label = nullptr;
};

// clang-format off
constexpr Host kHosts[] = {
    { 1, 60, {69, 51}, 10324, {71, 50}, "材料副本"},
    { 2, 60, {56, 37}, 10317, {56, 35}, "通天塔"},
    { 4, 20, {64, 46}, 10312, {65, 44}, "装备回收", "回收"},
    { 5, 20, {47, 52}, 10227, {47, 52}, "仓库管理员"},
    {13, 20, {64, 50}, 10313, {65, 49}, "除魔任务"},
    {14, 50, {51, 73}, 10216, {51, 73}, "护送镖车"},
    {15, 50, {69, 67}, 10314, {70, 65}, "经验副本", "炼妖秘境"},
    {16, 50, {66, 49}, 10315, {68, 47}, "悬赏任务"},
    {17, 70, {57, 67}, 10318, {56, 66}, "行会争霸"},
    {18, 70, {52, 43}, 10320, {50, 41}, "怪物攻城"},
    {19, 70, {55, 82}, 10319, {53, 83}, "夺宝奇兵"},
};
// clang-format on

void addTownHosts(RowSheet<Teleport>& sheet) {
    for (const Host& host : kHosts) {
        sheet.add(host.teleport, {.mapid = kTown,
                                  .posx = {host.landing.x},
                                  .posy = {host.landing.y},
                                  .level_req = PackedLevel{host.level},
                                  .des = host.description,
                                  .linktext = linkText(host.label ? host.label : host.description, host.npc,
                                                       kTown, host.cell)});
    }
}

/// Each of the sites in each of the lands, land by land.
Names sitesIn(const Names& lands, const Names& sites) {
    Names names;
    for (const std::string& land : lands) {
        for (const std::string& site : sites) names.push_back(land + site);
    }
    return names;
}

/// By category: the names of its destinations, by ascending teleport id.
Keyed<Names> bossDestinationNames() {
    // clang-format off
    return {
        {2, {"境界试炼场"}},
        {12, sitesIn({"青竹", "落霞", "苍狼", "黑风", "白骨", "赤焰", "寒冰", "幽冥", "雷泽", "黄沙", "碧波",
                      "紫云", "血月", "万毒", "天罡", "蛮荒", "龙脊", "星陨", "九幽", "太虚", "混沌"},
                     {"原野", "密林", "山道", "峡谷", "洞窟", "废墟", "古城", "祭坛"})},
        {18, {"历练之地"}},
        {19, {"神兵遗迹"}},
        {21, {"灵甲遗迹"}},
        {22, sitesIn({"玄铁", "青木", "弱水", "离火", "厚土", "罡风", "惊雷", "曜日", "暗夜"},
                     {"墓道", "地宫", "宝库", "秘殿", "王陵"})},
        {23, {"狼王巢穴", "蛛后巢穴", "蛇皇巢穴", "熊罴巢穴", "鬼蛟巢穴", "穷奇巢穴", "梼杌巢穴", "饕餮巢穴",
              "九婴巢穴", "应龙巢穴", "烛龙巢穴"}},
    };
    // clang-format on
}

/// By teleport id: the boss maps that name it, by ascending map id.
std::map<Int, std::vector<BossMap>> mapsByTeleport() {
    RowSheet<BossMap> maps(rules::boss_maps::BossMapData);
    boss_maps::writeBossMaps(maps);

    std::map<Int, std::vector<BossMap>> served;
    for (const auto& [id, map] : maps.rows()) {
        if (const auto teleport = routeTo(map).teleportId) served[*teleport].push_back(map);
    }
    return served;
}

// A teleport leads to the first map that it serves and lands beside that map's guide. It asks for no more
// than the easiest of its maps does, so that it never bars a map that is open.
void addBossDestinations(RowSheet<Teleport>& sheet) {
    constexpr MapCell kCamp{30, 30};  // The landing on a map that has no entry cell.
    constexpr Int kGuideIds = 20000;
    const Keyed<Names> names = bossDestinationNames();

    std::map<Int, std::size_t> namesTaken;
    for (const auto& [id, maps] : mapsByTeleport()) {
        const BossMap& first = maps.front();
        const MapCell landing = routeTo(first).cell.value_or(kCamp);
        const std::string& name = names.at(first.type).at(namesTaken[first.type]++);
        sheet.add(id, {.mapid = first.mapId,
                       .posx = {landing.x},
                       .posy = {landing.y},
                       .level_req = std::ranges::min(maps, {}, &BossMap::req_level).req_level,
                       .req_start_days = std::ranges::min(maps, {}, &BossMap::req_start_days).req_start_days,
                       .des = name,
                       .linktext = linkText(name, kGuideIds + first.mapId, first.mapId,
                                            {landing.x + 1, landing.y - 2})});
    }
}

void write(RowSheet<Teleport>& sheet) {
    addTownHosts(sheet);
    addBossDestinations(sheet);
}

const Export kExport{ActiveTeleport, write};

}  // namespace
}  // namespace workbooks
