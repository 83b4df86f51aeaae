/*
 * Writes map 103 alone, whose monsters fall into four leading serials and three long groups, each
 * group with its own items.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

/// The map's later monsters come in threes, with a serial left out after each three.
Ids threes(Int firstSerial, Int lastSerial) {
    Ids ids;
    // The bound is the last serial less 2, so that the final three fits whole: 1001 to 1023 gives
    // 1001 to 1003, 1005 to 1007 and so on to 1021 to 1023.
    for (const Int first : range(firstSerial, lastSerial - 2, 4)) {
        ids = join({ids, serials(first, first + 2)});
    }
    return ids;
}

}  // namespace

void addMap103(DropSheet& sheet) {
    const auto leading = [](Int item) -> DropShow {
        return {.drop_show_item = {item, 60490001, 60490002, 60490003, 60490004}, .drop_rate = 10};
    };
    sheet.add(103, {7, 9}, leading(60013002));
    sheet.add(103, {8, 10}, leading(60013001));

    sheet.add(103, threes(1001, 1023),
              {.merge_cnt = 5,
               .req_days = 22,
               .drop_show_item = {60091020, 60650051, 60013002, 60012004},
               .drop_rate = 10});

    // Each entry holds until the next, so the serials from 1087 to 1101 show ring 10.
    const Since ringTier{{1079, 7}, {1083, 9}, {1087, 10}};
    for (const Int serial : threes(1079, 1101)) {
        sheet.add(
            103, {serial},
            {.drop_show_item = {60201052, ring(ringTier[serial]), 60013002, 60650083}, .drop_rate = 10});
    }

    sheet.add(103, threes(1103, 1129),
              {.req_days = 0, .drop_show_item = {60340036, 60650101, 60013002, 60012004}});
}

}  // namespace workbooks::drops
