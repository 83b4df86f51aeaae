#include "CfgMonster/DropShowData/ItemSet.h"
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

/// The maps of one set, which share their hundred. Every map stands on a rung: its three plain monsters drop
/// that rung's items and its boss the next one's. Where the set lacks a tier, the next tier stands in.
void addHundred(DropSheet& sheet, Int hundred, ItemSet set, const Ids& lackingTiers = {}) {
    const auto piece = [&](Int rung) {
        Int tier = std::min<Int>(rung, 30);
        while (std::ranges::count(lackingTiers, tier) != 0) ++tier;
        return set.piece(tier);
    };
    const auto gear = [](Int rung) { return 690 + 20 * (rung / 2); };
    const auto bossShown = [&](Int rung) -> DropShow {
        return {.drop_show_item = {piece(rung), weapon(gear(rung)), set.badge, set.material(1),
                                   helmet(gear(rung) - 10)},
                .drop_rate = 10};
    };
    const auto addMap = [&](Int place, Int rung) {
        sheet.add(hundred + place, serials(201, 203),
                  {.drop_show_item = {piece(rung), helmet(gear(rung) - 10), set.badge, set.material(1)},
                   .drop_rate = 10});
        sheet.add(hundred + place, {204}, bossShown(rung + 1));
    };

    for (const Int place : range(1, 6)) addMap(place, 1);
    for (const Int place : range(11, 16)) addMap(place, 2);
    for (const Int place : range(21, 26)) addMap(place, 3);

    Int rung = 4;
    for (const Int place : range(30, 62)) {
        // Every sixth map holds only two copies of the boss before it, and takes no rung of its own.
        if (place % 6 == 2) {
            sheet.add(hundred + place, {201, 202}, bossShown(rung));
        } else {
            addMap(place, rung++);
        }
    }
}

}  // namespace

void addMaps4501To4862(DropSheet& sheet) {
    addHundred(sheet, 4500, lateSet(1));
    addHundred(sheet, 4600, lateSet(2));
    addHundred(sheet, 4700, lateSet(3), {15});
    addHundred(sheet, 4800, lateSet(4), {15, 16});
}

}  // namespace workbooks::drops
