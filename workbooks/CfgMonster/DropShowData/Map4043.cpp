#include "CfgMonster/DropShowData/ItemSet.h"
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

// A boss for each late set. The last two come a merge later, and show the pieces of the first two sets.
void addMap4043(DropSheet& sheet) {
    for (const Int number : range(1, 4)) {
        const ItemSet set = lateSet(number);
        const bool later = number > 2;
        const auto shown = [&](Int mergeCount, Int tier, Int gear) -> DropShow {
            return {.merge_cnt = mergeCount,
                    .req_days = 22,
                    .drop_show_item = {plainPiece(117 + number, 3, 1), set.emblem(),
                                       lateSet(later ? number - 2 : number).piece(tier),
                                       weapon(gear) + kSecondVersion, set.material(2), set.material(1)},
                    .drop_rate = 10};
        };
        if (later) {
            sheet.add(4043, {200 + number}, shown(6, 27, 990));
        } else {
            sheet.addVariants(4043, {200 + number}, {shown(5, 19, 930), shown(6, 27, 990)});
        }
    }
}

}  // namespace workbooks::drops
