/*
 * Covers the way from a teleport row to the character it leads to. The link text is parsed into a
 * label and six numbers, the row's own columns give the landing cell and the requirements, and the
 * two must agree on the map and lie close together. Boss maps are then joined to teleports through
 * their teleport id, and hand-built rows test each refusal separately.
 */
#include <set>

#include "rules/boss_maps/BossList.h"
#include "rules/places/LinkText.h"
#include "rules/places/Teleport.h"
#include "support/Content.h"

namespace rules::places {
namespace {

using boss_maps::BossMap;
using boss_maps::BossMapData;
using testing::ElementsAre;
using testing::IsEmpty;

const Rows<Teleport>& teleports() {
    return content()[ActiveTeleport];
}

TEST(LinkText, GivesTheLabelAndSixNumbers) {
    // The numbers fill the link in written order: two codes, the character, the map, then the
    // cell's x and y.
    EXPECT_EQ(parseLinkText("{通天塔:111,0,10317,103,56,35}"),
              (Link{"通天塔", 111, 0, 10317, 103, {56, 35}}));
    // Leading zeros are accepted, and 2147483647 is the largest number that fits a signed 32-bit
    // integer.
    EXPECT_EQ(parseLinkText("{a:007,2,2147483647,4,5,6}"), (Link{"a", 7, 2, 2147483647, 4, {5, 6}}));
}

TEST(LinkText, AMalformedTextIsNoLink) {
    // Each text breaks one rule: braces, label, count, separators or digits. The last two are
    // about range: 2147483648 is one above the signed 32-bit maximum, and 18446744073709551617 is
    // 2 to the power of 64 plus 1, which would pass as 1 if a 64-bit sum were allowed to wrap.
    for (const char* text : {"",
                             "{",
                             "{}",
                             "a:1,2,3,4,5,6}",
                             "{a:1,2,3,4,5,6",
                             "{a:1,2,3,4,5,6}}",
                             "{1,2,3,4,5,6}",
                             "{:1,2,3,4,5,6}",
                             "{a b:1,2,3,4,5,6}",
                             "{a,b:1,2,3,4,5,6}",
                             "{{a:1,2,3,4,5,6}",
                             "{a:b:1,2,3,4,5,6}",
                             "{a:1,2,3,4,5}",
                             "{a:1,2,3,4,5,6,7}",
                             "{a:1,2,,4,5,6}",
                             "{a:1, 2,3,4,5,6}",
                             "{a:1,2,3,4,-5,6}",
                             "{a:1,2,3,4,5,6x}",
                             "{a:1,2,2147483648,4,5,6}",
                             "{a:1,2,3,4,5,18446744073709551617}"}) {
        EXPECT_FALSE(parseLinkText(text)) << text;
    }
}

TEST(Teleport, TheTownsDestinationsLeadToItsCharacters) {
    // Each entry holds the teleport's id and level, the landing cell, then the character and its
    // cell.
    std::vector<std::array<Int, 7>> found;
    std::vector<Int> labelledOtherwise;
    for (const Teleport& teleport : destinationsOnMap(teleports(), 103)) {
        const Link link = parseLinkText(teleport.linktext).value();
        // A row without a landing cell throws here and fails the test.
        const MapCell landing = landingCells(teleport).at(0);
        found.push_back({teleport.id, static_cast<Int>(teleport.level_req), landing.x, landing.y, link.npcId,
                         link.cell.x, link.cell.y});
        // The label may differ from the teleport's own description, as it does for 4 and 15, so it
        // cannot serve as a key between the two.
        if (link.label != teleport.des.str()) labelledOtherwise.push_back(teleport.id);
    }
    EXPECT_EQ(found, (decltype(found){{1, 60, 69, 51, 10324, 71, 50},
                                      {2, 60, 56, 37, 10317, 56, 35},
                                      {4, 20, 64, 46, 10312, 65, 44},
                                      {5, 20, 47, 52, 10227, 47, 52},
                                      {13, 20, 64, 50, 10313, 65, 49},
                                      {14, 50, 51, 73, 10216, 51, 73},
                                      {15, 50, 69, 67, 10314, 70, 65},
                                      {16, 50, 66, 49, 10315, 68, 47},
                                      {17, 70, 57, 67, 10318, 56, 66},
                                      {18, 70, 52, 43, 10320, 50, 41},
                                      {19, 70, 55, 82, 10319, 53, 83}}));
    EXPECT_THAT(labelledOtherwise, ElementsAre(4, 15));
}

TEST(Teleport, EveryDestinationLandsBesideACharacterOfItsOwn) {
    ASSERT_EQ(teleports().size(), 11u + 228u);
    std::set<Int> characters;
    for (const Teleport& teleport : teleports()) {
        SCOPED_TRACE(teleport.id);
        const Link link = parseLinkText(teleport.linktext).value();
        const MapCell landing = landingCells(teleport).at(0);
        EXPECT_EQ(std::tuple(link.codeA, link.codeB, link.mapId), std::tuple(111, 0, teleport.mapid));
        // Distance is the larger of the two axis differences. Teleport 1 lands at 69, 51 for a
        // character at 71, 50, which gives 2 and just passes.
        EXPECT_LE(std::max(std::abs(link.cell.x - landing.x), std::abs(link.cell.y - landing.y)), 2);
        // The insertion reports false when an earlier teleport already leads to the same
        // character.
        EXPECT_TRUE(characters.insert(link.npcId).second);
    }
}

TEST(Teleport, ABossMapsTeleportLeadsToTheFirstMapItServesAndBarsNoneOfThem) {
    const boss_maps::BossList list(content()[BossMapData]);
    for (const BossMap& map : content()[BossMapData]) {
        SCOPED_TRACE(map.mapId);
        const std::optional<Teleport> teleport = destination(teleports(), map.active_teleport_id);
        // Both directions matter: a route with a teleport must find its row, and a route without
        // one must not find a row by accident. A mismatch stops the test before the value is read.
        ASSERT_EQ(teleport.has_value(), routeTo(map).teleportId.has_value());
        if (!teleport) continue;
        // A teleport can serve a list of boss maps, but it lands on the first of them.
        EXPECT_EQ(teleport->mapid, list.mapsOfTeleport(teleport->id).at(0));
        // Only the level is supplied, at the map's own minimum, so a stricter teleport would show
        // up as a refusal. The day is raised to at least 1, since the first open day is day 1.
        EXPECT_FALSE(teleportRefusal(*teleport, {.level = map.req_level},
                                     openDay(std::max<Int>(map.req_start_days, 1))));
    }
    // 2009 is a boss map's id too, and 1042 lies in a gap between the teleport ids.
    EXPECT_EQ(destination(teleports(), 2009).value().mapid, 713);
    EXPECT_FALSE(destination(teleports(), 1042));
}

TEST(Teleport, LandingCellsArePairedByPosition) {
    // Position 2 holds 0, 0 and is dropped, and the 5 has no y, so 1, 2 and 3, 4 remain.
    EXPECT_THAT(landingCells({.posx = {1, 0, 3, 5}, .posy = {2, 0, 4}}),
                ElementsAre(MapCell{1, 2}, MapCell{3, 4}));
    EXPECT_THAT(landingCells({.posy = {2}}), IsEmpty());
}

TEST(Teleport, EachRequirementRefusesByItself) {
    using enum TeleportRefusal;
    const PackedLevel level{60};
    const Teleport teleport{
        .level_req = level, .vip_req = 2, .bind_gold_req = 500, .bind_money_req = 30, .req_start_days = 3};
    EXPECT_FALSE(teleportRefusal(teleport, {level, 2, 500, 30}, openDay(3)));
    // A first rebirth at level 1 satisfies a requirement of plain level 60, and the first day
    // after a merge satisfies open day 3.
    EXPECT_FALSE(
        teleportRefusal(teleport, {packLevel({.rebirth = 1, .level = 1}), 2, 500, 30}, mergeDay(1, 1)));
    // From here on each case lowers a single value by one from the accepted set, so the refusal
    // can have only that cause.
    EXPECT_EQ(teleportRefusal(teleport, {PackedLevel{59}, 2, 500, 30}, openDay(3)), Level);
    EXPECT_EQ(teleportRefusal(teleport, {level, 1, 500, 30}, openDay(3)), VipLevel);
    EXPECT_EQ(teleportRefusal(teleport, {level, 2, 500, 30}, openDay(2)), OpenDay);
    EXPECT_EQ(teleportRefusal(teleport, {level, 2, 499, 30}, openDay(3)), BoundGold);
    EXPECT_EQ(teleportRefusal(teleport, {level, 2, 500, 29}, openDay(3)), BoundMoney);
}

}  // namespace
}  // namespace rules::places
