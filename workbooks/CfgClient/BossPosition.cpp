/*
 * Exports the points at which monsters spawn, as one group per map. A map is described by its
 * spawns, and addMap flattens them into one point per cell. Maps that share a layout are written
 * in runs from a single list of spawns, so a change to such a list reaches the whole run.
 */
#include "common/Workbook.h"
#include "rules/places/SpawnPoint.h"

namespace workbooks {
namespace {

using namespace rules::places;

// Given to all points of a map, or in a ladder to the first point of its first map alone.
constexpr Int kHighlight = 2;

/// A monster of a map, with every cell at which it spawns.
struct Spawn {
    // Counts within the map. Map and serial together give the monster's type id.
    Int serial;
    std::string name;
    Marker marker;
    std::vector<MapCell> cells;
};

// The points keep the order of the spawns and their cells, which matters where a caller edits the
// first one. Without a colour the field stays empty.
void addMap(GroupSheet<SpawnPoint>& sheet, Int map, const std::vector<Spawn>& spawns,
            std::optional<Int> color = std::nullopt) {
    std::vector<SpawnPoint> points;
    for (const Spawn& spawn : spawns) {
        for (const MapCell cell : spawn.cells) {
            points.push_back({.monsterId = monsterTypeId(map, spawn.serial),
                              .x = cell.x,
                              .y = cell.y,
                              .name = spawn.name,
                              .type = spawn.marker,
                              .color = color});
        }
    }
    sheet.add(map, points);
}

// Two packs of monsters roam among ten leaders.
void addMap104(GroupSheet<SpawnPoint>& sheet) {
    // clang-format off
    std::vector<Spawn> spawns{
        {1, "骷髅战士", Marker::Monster,
         {{46, 56}, {43, 28}, {55, 50}, {16, 18}, {61, 50}, {46, 42}, {63, 64}, {59, 32}, {40, 39},
          {32, 12}, {43, 20}, {51, 63}, {56, 37}, {37, 54}, {28, 53}, {12, 44}, {12, 32}, {38, 62}}},
        {2, "骷髅弓手", Marker::Monster,
         {{33, 48}, {44, 37}, {33, 61}, {39, 33}, {53, 31}, {41, 56}, {48, 18}, {51, 39}, {48, 25},
          {16, 39}, {11, 22}, {45, 63}, {51, 54}, {64, 58}, {53, 59}, {57, 63}, {21, 13}, {38, 15}}}};
    // Matched by position to the serials 200 to 209, so serial 203 stands at {48, 34}. There must
    // be a cell for each serial.
    const std::vector<MapCell> leaders{
        {33, 55}, {8, 27}, {27, 9}, {48, 34}, {58, 57}, {45, 21}, {57, 34}, {38, 36}, {44, 59}, {65, 62}};
    // clang-format on
    for (const auto [step, serial] : numbered(200, 209)) {
        // The leaders share a name, but each has its own serial and so its own monster type.
        spawns.push_back({serial, "骷髅统领", Marker::Monster, {leaders[step]}});
    }
    addMap(sheet, 104, spawns, kHighlight);
}

/// Three guards and their overlord, all named after their realm.
std::vector<Spawn> court(const std::string& realm, const std::string& title) {
    // The cells are the same for every realm, so moving a guard here moves it on all maps that
    // hold a court.
    return {{201, realm + "守卫①", Marker::Boss, {{23, 88}}},
            {202, realm + "守卫②", Marker::Boss, {{75, 90}}},
            {203, realm + "守卫③", Marker::Boss, {{74, 37}}},
            {204, realm + "·" + title, Marker::Overlord, {{24, 37}}}};
}

/// Places 36 to 62 of a hundred of maps. Every sixth map holds the twins instead of the court.
void addLadder(GroupSheet<SpawnPoint>& sheet, Int hundred, const std::vector<Spawn>& court) {
    const std::vector<Spawn> twins{{201, "双生魔使·阴", Marker::Boss, {{23, 31}}},
                                   {202, "双生魔使·阳", Marker::Boss, {{32, 31}}}};
    // The remainder 2 picks places 38, 44, 50, 56 and 62 for the twins. A hundred of 4600 thus
    // covers the maps 4636 to 4662.
    for (const Int place : range(36, 62)) addMap(sheet, hundred + place, place % 6 == 2 ? twins : court);

    // The map's other points take the colour from its first.
    sheet.edit(hundred + 36).front().color = kHighlight;
}

void write(GroupSheet<SpawnPoint>& sheet) {
    addMap104(sheet);

    addLadder(sheet, 4600, court("玄冰", "霜寒龙王"));

    const std::vector<Spawn> flameCourt = court("赤焰", "焚天魔君");
    // The first six maps colour each of their points. They end well before the ladder, which
    // starts at 4736.
    for (const Int map : range(4701, 4706)) addMap(sheet, map, flameCourt, kHighlight);
    addLadder(sheet, 4700, flameCourt);

    const std::vector<Spawn> thunderCourt = court("紫霄", "万劫雷帝");
    for (const Int map : range(4801, 4806)) addMap(sheet, map, thunderCourt, kHighlight);
    addLadder(sheet, 4800, thunderCourt);

    // No colour is passed for this map, so its points have none.
    addMap(
        sheet, 6003,
        {{200, "镇南神将", Marker::Overlord, {{54, 97}}}, {201, "镇北神将", Marker::Overlord, {{53, 13}}}});
    addMap(sheet, 6011, {{1, "上古守护兽", Marker::Boss, {{23, 33}}}}, kHighlight);
    addMap(sheet, 6012,
           {{1, "★混沌凶兽★", Marker::Boss, {{22, 84}}},
            {2, "★穷奇凶兽★", Marker::Boss, {{107, 61}}},
            {3, "★梼杌凶兽★", Marker::Boss, {{77, 116}}},
            {4, "★饕餮凶兽★", Marker::Boss, {{57, 28}}},
            {5, "★★战神刑天★★", Marker::Boss, {{38, 73}}},
            {6, "★★水神共工★★", Marker::Boss, {{93, 73}}},
            {7, "★★★蚩尤★★★", Marker::Boss, {{65, 73}}}},
           kHighlight);
}

const Export kExport{BossPosition, write};

}  // namespace
}  // namespace workbooks
