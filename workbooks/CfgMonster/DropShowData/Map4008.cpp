#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

// Each class has its own items, and equipment that rises at the fifth merge and again at the sixth.
void addMap4008(DropSheet& sheet) {
    const auto variants = [](const Ids& items, Int firstGear, Int ringTier) {
        std::vector<DropShow> records;
        for (const auto [step, mergeCount] : numbered({2, 5, 6})) {
            const Int gear = firstGear + 40 * step;
            records.push_back(
                {.merge_cnt = mergeCount,
                 .drop_show_item = join({items, {weapon(gear), helmet(gear - 10), ring(ringTier)}})});
        }
        return records;
    };
    sheet.addVariants(4008, serials(200, 207), variants({60056054, 60032003, 60032002}, 750, 6));
    sheet.addVariants(4008, serials(300, 303), variants({60032023, 60056054, 60032005}, 790, 8));
    sheet.addVariants(4008, serials(400, 401), variants({104080010, 60056054, 60032023, 60032103}, 850, 12));
}

}  // namespace workbooks::drops
