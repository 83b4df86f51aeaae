#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

/// Each map has one boss, whose list changes with the fifth and the sixth merge.
void addBoss(DropSheet& sheet, Int map, const IntList& atFirst, const IntList& atFifthMerge,
             const IntList& atSixthMerge) {
    sheet.addVariants(map, {200},
                      {{.merge_cnt = 2, .drop_show_item = atFirst},
                       {.merge_cnt = 5, .drop_show_item = atFifthMerge},
                       {.merge_cnt = 6, .drop_show_item = atSixthMerge}});
}

}  // namespace

// Maps 2940 and 2941 go with the category, though they are not boss maps.
void addCategory47(DropSheet& sheet) {
    // clang-format off
    for (const Int map : range(2931, 2936)) {
        addBoss(sheet, map,
                {34030040,                       102010040, 102020040, weapon(790), helmet(780)},
                {113210040, 113210030, 60021077, 102010040, 102020040, weapon(810), helmet(800)},
                {113210040, 113410040, 60021077, 102010040, 102020040, weapon(850), helmet(840)});
    }
    addBoss(sheet, 2940,
            {34040010,             60017003, 60017002, 60012004},
            {113210010,            60021078, 60017003, 60012004},
            {113310010, 113410010, 60021078, 60017003, 60012004});
    addBoss(sheet, 2941,
            {103010050, 34040060,  102010050, 102050040, weapon(830), helmet(820), ring(12)},
            {113210060, 113210040, 103010050, 102050040, weapon(890), helmet(880), ring(12)},
            {113210060, 113410060, 103010050, 102050040, weapon(950), helmet(940), ring(12)});
    // clang-format on

    sheet.repeatMaps(range(2931, 2936), 4031);
    sheet.repeatMaps({2940, 2941}, 4040);
    // The twin of map 2940 gains nothing at the sixth merge.
    std::vector<DropShow>& variants = sheet.editVariants(40400200);
    variants[2].drop_show_item = variants[1].drop_show_item;
}

}  // namespace workbooks::drops
