#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

DropShow plain(Outfit outfit) {
    return {.drop_show_item = category23Loot(outfit)};
}

/// The second merge adds an item and moves the helmet to the end.
std::vector<DropShow> plainUntilSecondMerge(Outfit outfit) {
    return {plain(outfit),
            {.merge_cnt = 2,
             .drop_show_item = {60032101, weapon(outfit.gear), armour(outfit.gear), ring(outfit.ringTier),
                                60053002, talisman(outfit.talismanTier), helmet(outfit.gear - 10)}}};
}

DropShow withExtra(Outfit outfit, Int extra, Int mergeCount) {
    return {
        .merge_cnt = mergeCount,
        .drop_show_item = {60032101, weapon(outfit.gear), armour(outfit.gear), extra, ring(outfit.ringTier),
                           talisman(outfit.talismanTier), helmet(outfit.gear - 10)}};
}

}  // namespace

// One boss a map. Map 718 is of category 14, and the twin series leaves its place empty.
void addCategory23(DropSheet& sheet) {
    sheet.add(712, {200}, plain({330, 5, 8}));
    sheet.add(713, {200}, plain({410, 6, 9}));
    sheet.add(714, {200}, plain({470, 7, 10}));
    sheet.add(715, {200}, plain({570, 8, 12}));
    sheet.add(716, {200}, plain({650, 9, 14}));
    sheet.addVariants(717, {200}, plainUntilSecondMerge({690, 10, 16}));
    sheet.addVariants(719, {200}, plainUntilSecondMerge({710, 10, 17}));
    sheet.add(720, {200}, withExtra({750, 11, 19}, 60053002, 0));
    sheet.add(721, {200}, withExtra({770, 11, 20}, 60053002, 0));
    sheet.add(722, {200}, withExtra({810, 11, 21}, 60054004, 3));
    sheet.add(723, {200}, withExtra({850, 12, 23}, 60054004, 3));

    sheet.repeatMaps(range(714, 717), 2064);
    sheet.repeatMaps(range(719, 723), 2069);
}

}  // namespace workbooks::drops
