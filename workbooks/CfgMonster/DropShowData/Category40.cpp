#include "CfgMonster/DropShowData/ItemSet.h"
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

Int head(ItemSet set) {
    return plainPiece(90 + set.number, 3, 1);
}

Int chest(ItemSet set) {
    return 60037021 + set.number;
}

struct Stage {
    ServerDay gate;
    Int tier;
    Int gear;

    bool isOddMerge() const { return gate.mergeCount % 2 == 1; }
};

DropShow setBossShown(ItemSet set, const Stage& stage) {
    Ids items{head(set), set.piece(stage.tier), set.material(2),
              set.badge, weapon(stage.gear),    ring(stage.gate.mergeCount == 3 ? 11 : 12)};
    if (set.number <= 2) items.insert(stage.isOddMerge() ? items.begin() + 3 : items.end(), set.material(3));
    return {.drop_show_item = items, .drop_rate = 10};
}

/// A great boss drops its own set, and at even merge counts a later set as well.
DropShow greatBossShown(ItemSet own, const Stage& stage) {
    if (stage.isOddMerge()) {
        return {.drop_show_item = {head(own), own.emblem(), weapon(stage.gear), ring(12),
                                   own.piece(stage.tier), own.material(2), own.badge, chest(own)},
                .drop_rate = 10};
    }
    const ItemSet later = earlySet(own.number + 2);
    return {.drop_show_item = {head(later), later.emblem(), weapon(stage.gear), head(own), own.emblem(),
                               later.piece(stage.tier), own.piece(stage.tier), own.material(2),
                               later.material(2), chest(later), chest(own)},
            .drop_rate = 10};
}

/// A boss for each set and two great bosses, all of them in class 2 and again in class 3.
void addMap4005(DropSheet& sheet) {
    const std::vector<Stage> setBoss{
        {{3, 1}, 12, 870}, {{4, 1}, 19, 890}, {{5, 1}, 21, 910}, {{6, 1}, 24, 930}};
    for (const Int set : range(1, 4)) {
        sheet.addVariants(4005, {199 + set, 299 + set}, setBoss,
                          [&](const Stage& stage) { return setBossShown(earlySet(set), stage); });
    }

    const std::vector<Stage> greatBoss{
        {{3, 1}, 14, 890}, {{4, 1}, 23, 930}, {{5, 1}, 26, 950}, {{6, 1}, 30, 970}};
    for (const Int set : {1, 2}) {
        sheet.addVariants(4005, {203 + set, 303 + set}, greatBoss,
                          [&](const Stage& stage) { return greatBossShown(earlySet(set), stage); });
    }

    for (const Int monster : {40050304, 40050305}) {  // These lack their chest at first.
        IntList& items = sheet.editVariants(monster).front().drop_show_item;
        Ids withoutChest = items.toVector();
        withoutChest.pop_back();
        items = withoutChest;
    }
}

/// Forty maps of one set. The last ten never open, and go over the tiers of the ten before them again.
void addBlock(DropSheet& sheet, Int firstMap, ItemSet set) {
    const Ids tiers = join({range(1, 30), range(21, 30)});
    const Steps openGear{.from = 690, .by = 20, .runs = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 2}};
    const Steps closedGear{.from = 910, .by = 20, .runs = {2, 2, 2, 2, 2}};
    const Rises ringTier{.from = 9, .by = 1, .at = {5, 11, 17}};

    for (const auto [step, map] : numbered(firstMap, firstMap + 39)) {
        const Int gear = step < 30 ? openGear[step] : closedGear[step - 30];
        sheet.add(map, serials(200, 203),
                  {.drop_show_item = {set.piece(tiers[step]), helmet(gear - 10), set.badge, set.material(1)},
                   .drop_rate = 10});
        sheet.add(map, {204},
                  {.drop_show_item = {set.piece(std::min<Int>(tiers[step] + 1, 30)), weapon(gear), set.badge,
                                      set.material(1), helmet(gear - 10), ring(ringTier[step])},
                   .drop_rate = 10});
    }
    // Only the very last boss goes beyond tier 30, and not that of the fourth set.
    if (set.number != 4) sheet.edit(monsterTypeId(firstMap + 39, 204)).drop_show_item.set(0, set.piece(31));
}

}  // namespace

void addCategory40(DropSheet& sheet) {
    addMap4005(sheet);

    for (const auto [step, firstMap] : numbered(range(4100, 4250, 50))) {
        addBlock(sheet, firstMap, earlySet(step + 1));
    }

    // The first three maps of every block have five copies each.
    const Ids originals = join({range(4100, 4102), range(4150, 4152), range(4200, 4202), range(4250, 4252)});
    for (const auto [step, map] : numbered(originals)) {
        for (const Int twin : range(4300, 4304)) sheet.repeatMap(map, twin + 10 * step);
    }
}

}  // namespace workbooks::drops
