#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

// Four bosses, each with item families of its own. The first two show from the fifth merge on, the others
// from the sixth.
void addMap4043(DropSheet& sheet) {
    for (const auto [step, serial] : numbered(201, 204)) {
        const auto shown = [step = step](Int mergeCount, Int tier, Int weaponItem) -> DropShow {
            return {.merge_cnt = mergeCount,
                    .req_days = 22,
                    .drop_show_item = {118030010 + 1000000 * step, 114060010 + 1000000 * step,
                                       (step % 2 == 0 ? 114011000 : 115011000) + 10 * tier, weaponItem,
                                       60059012 + 10 * step, 60059011 + 10 * step},
                    .drop_rate = 10};
        };
        const DropShow atSixthMerge = shown(6, 27, 35012990);
        if (serial <= 202) {
            sheet.addVariants(4043, {serial}, {shown(5, 19, 35012930), atSixthMerge});
        } else {
            sheet.add(4043, {serial}, atSixthMerge);
        }
    }
}

}  // namespace workbooks::drops
