#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

/// The maps in the order of the boss list, which is the order of their ids only from map 169 on.
Ids listedMaps() {
    return join({{104, 164, 107, 165, 150, 166, 108, 167, 111, 112, 125},
                 {168, 122, 153, 116, 117, 126, 154, 131, 132, 128, 129},
                 {169, 170, 172, 173},
                 range(175, 198),
                 range(260, 267),
                 range(321, 340),
                 range(466, 503),
                 range(528, 539),
                 range(1201, 1280)});
}

/// How many maps the boss list has before `map`.
Int placeOf(Int map) {
    const Ids maps = listedMaps();
    const auto found = std::ranges::find(maps, map);
    if (found == maps.end()) throwNotCovered(map);
    return found - maps.begin();
}

Ids placesOf(Ids maps) {
    std::ranges::transform(maps, maps.begin(), placeOf);
    return maps;
}

void addClass2(DropSheet& sheet) {
    const Rises ringTier{.from = 1, .by = 1, .at = placesOf({175, 187, 260, 325, 474, 1219})};
    const Rises talismanTier{.from = 1, .by = 1, .at = placesOf({111, 122, 169, 175, 191, 321, 474, 538})};
    const Rises gear{.from = 20,
                     .by = 20,
                     .at = placesOf(join({{125, 116, 131, 169},
                                          range(175, 195, 4),
                                          {260, 264, 321, 325, 333, 466, 474, 482, 498, 538, 1219}}))};
    // The essence comes in on map 187. Map 1201 skips a rank.
    const Int firstEssence = placeOf(187);
    const Rises essenceRank{
        .from = 2, .by = 1, .at = placesOf({197, 321, 331, 466, 476, 486, 496, 530, 1201, 1201, 1203, 1213})};

    for (const auto [place, map] : numbered(listedMaps())) {
        LesserLoot loot{
            .ringTier = ringTier[place], .talismanTier = talismanTier[place], .gear = gear[place]};
        if (place >= firstEssence) loot.essenceRank = essenceRank[place];
        sheet.add(map, serials(200, map == 107 || map == 165 ? 220 : 209), {.drop_show_item = loot.items()});
    }
}

/// The two bosses appear on map 125. They climb the ladder a grade every two maps, and from map 131 on every
/// four.
void addClass3(DropSheet& sheet) {
    const Int firstBoss = placeOf(125);
    const Rises grade{
        .from = 0, .by = 1, .at = join({placesOf({122, 116, 126}), range(placeOf(131), placeOf(1279), 4)})};

    for (const auto [place, map] : numbered(listedMaps())) {
        if (place >= firstBoss) sheet.add(map, {300, 301}, {.drop_show_item = ladder(grade[place])});
    }
}

}  // namespace

void addCategory12(DropSheet& sheet) {
    addClass2(sheet);
    addClass3(sheet);
}

}  // namespace workbooks::drops
