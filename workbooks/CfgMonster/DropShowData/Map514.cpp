#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

/// Three stages of the second merge show four of the twelve families; the third merge shows all, two tiers
/// higher. `leads` holds the items that stand before them at each of the four stages.
void addBoss(DropSheet& sheet, Int serial, Int tier, const std::vector<Ids>& leads) {
    const Ids four{plainPiece(44, 1, tier), plainPiece(45, 2, tier), plainPiece(46, 3, tier),
                   plainPiece(47, 4, tier)};
    const Ids twelve = acrossFamilies(twelveFamilies(), {1}, tier + 2);

    sheet.addVariants(
        514, {serial},
        {{.merge_cnt = 2, .req_days = 31, .drop_show_item = join({leads[0], four}), .drop_rate = 10},
         {.merge_cnt = 2, .req_days = 36, .drop_show_item = join({leads[1], four}), .drop_rate = 10},
         {.merge_cnt = 2, .req_days = 41, .drop_show_item = join({leads[2], four}), .drop_rate = 10},
         {.merge_cnt = 3, .drop_show_item = join({leads[3], twelve}), .drop_rate = 10}});
}

}  // namespace

void addMap514(DropSheet& sheet) {
    addBoss(sheet, 1, 6,
            {{60351002, 57010010},
             {60351002, 57050010},
             {60351002, 57090010},
             join({{60351002}, plainPieces(57, range(1, 12), 1)})});

    const Ids materials = join({range(60120001, 60120003), range(60055001, 60055003)});
    const Ids unchanging{60351003, 60120001};
    addBoss(sheet, 2, 7, {unchanging, unchanging, unchanging, join({{60351003}, materials})});
    addBoss(sheet, 3, 8, {{60120001, 60055001}, {60120001, 60055002}, {60120001, 60055003}, materials});
}

}  // namespace workbooks::drops
