/*
 * Fills maps 1400 to 1439, giving serials 200 to 202 a pack list and serial 203 a leader list.
 * Both ways of filling a map end in a Row passed to addMap: up to map 1429 it is computed from the
 * stage, and from map 1430 it is read from a table. The twins are copied last, so they also get
 * the two edited leader rings.
 */
#include "CfgMonster/DropShowData/Series.h"
#include "CfgMonster/DropShowData/Stages.h"

namespace workbooks::drops {
namespace {

constexpr Int kSuit = 36;

struct Row {
    Int map;
    /// The tiers of the pack's suit pieces, slots 5 and 8.
    Int fifthTier;
    Int eighthTier;
    // The gear fields hold finished items, not grades, so a row can show a weapon in place of a
    // necklace.
    Int firstGear;
    Int secondGear;
    Int leaderTier;
    Int leaderGear;
};

// The pack and the leader share the ring; where they differ, the leader's is edited afterwards.
void addMap(DropSheet& sheet, const Row& row, Int ringItem) {
    sheet.add(
        row.map, serials(200, 202),
        {.drop_show_item = {60036713, suitPiece(kSuit, 5, row.fifthTier), suitPiece(kSuit, 8, row.eighthTier),
                            row.firstGear, row.secondGear, ringItem}});
    sheet.add(row.map, {203},
              {.drop_show_item = {60323001, 60323002, suitPiece(kSuit, 1, row.leaderTier), row.leaderGear,
                                  60036713, ringItem, 60036802}});
}

// The leader's suit piece and weapon are a stage ahead of the pack's loot.
void addPlainMaps(DropSheet& sheet) {
    // The rises run one map past the loop because the leader of map 1429 looks up map 1430, and
    // gets tier 16 while its pack has 15.
    const Rises suitTier{.from = 1, .by = 1, .at = range(1402, 1430, 2)};

    for (const auto [step, map] : numbered(1400, 1429)) {
        const Int stage = 19 + step;
        const Int grade = stageGear(map == 1400 ? stage + 1 : stage) - 10;
        // On these two maps the leader's weapon stays at the map's own stage.
        const Int leaderStage = map == 1402 || map == 1427 ? stage : stage + 1;
        addMap(sheet,
               {.map = map,
                .fifthTier = suitTier[map],
                .eighthTier = suitTier[map],
                .firstGear = helmet(grade),
                .secondGear = necklace(grade),
                .leaderTier = suitTier[map + 1],
                .leaderGear = weapon(stageGear(leaderStage))},
               stageRing(stage));
    }

    // Two leaders already drop the next map's ring.
    sheet.edit(14080203).drop_show_item.set(5, ring(9));
    // Index 5, counted from 0, is the ring in the leader's list.
    sheet.edit(14260203).drop_show_item.set(5, ring(12));
}

void addLateMaps(DropSheet& sheet) {
    // clang-format off
    const Row rows[] = {
        // map  pack                                leader
        {1430,  16, 16, helmet(840), necklace(840), 17, weapon(870)},
        {1431,  17, 17, helmet(860), necklace(860), 18, weapon(890)},
        {1432,  18, 18, helmet(900), necklace(900), 19, weapon(930)},
        {1433,  19, 19, helmet(920), necklace(920), 20, weapon(950)},
        {1434,  19, 19, weapon(950), helmet(940),   20, weapon(970)},
        {1435,  19, 20, weapon(950), helmet(940),   21, weapon(970)},
        {1436,  19, 20, weapon(970), helmet(940),   21, weapon(990)},
        {1437,  19, 21, weapon(970), helmet(940),   22, weapon(990)},
        // These two never open.
        {1438,  20, 20, helmet(920), necklace(920), 20, weapon(930)},
        {1439,  20, 20, helmet(920), necklace(920), 20, weapon(950)},
    };
    // clang-format on
    for (const Row& row : rows) addMap(sheet, row, ring(12));
}

}  // namespace

void addCategory26(DropSheet& sheet) {
    addPlainMaps(sheet);
    addLateMaps(sheet);
    // Map 1400 becomes 2600 and map 1439 becomes 2639.
    sheet.repeatMaps(range(1400, 1439), 2600);
}

}  // namespace workbooks::drops
