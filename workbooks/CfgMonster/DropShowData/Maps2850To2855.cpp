#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

/// 44010030 is piece 1 of family 44 at tier 3.
Int piece(Int family, Int number, Int tier) {
    return 1000000 * family + 10000 * number + 10 * tier;
}

DropShow wholeSet(Int family) {
    return {.merge_cnt = 2,
            .drop_show_item = {piece(family, 1, 3), piece(family, 2, 3), piece(family, 3, 3),
                               piece(family, 4, 3)},
            .drop_rate = 10};
}

DropShow mixedPieces(Int tier) {
    return {.merge_cnt = 2,
            .drop_show_item = {60351001, 57020010, 60120001, piece(44, 1, tier), piece(45, 2, tier),
                               piece(46, 3, tier), piece(47, 4, tier), piece(48, 2, tier)},
            .drop_rate = 10};
}

}  // namespace

void addMaps2850To2855(DropSheet& sheet) {
    const Ids families{44, 46, 48, 51, 53, 55};
    for (const auto [step, map] : numbered(2850, 2855)) {
        sheet.add(map, {200}, wholeSet(families[step]));
        sheet.add(map, {201}, wholeSet(families[step] + 1));
        sheet.add(map, {202}, mixedPieces(4));
    }
    for (const Int map : {2851, 2853}) sheet.add(map, {203}, mixedPieces(6));
}

}  // namespace workbooks::drops
