/*
 * Writes fixed item lists for a few separate maps, with nothing derived from the map's number.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {

void addMaps416To465(DropSheet& sheet) {
    sheet.add(416, serials(200, 206), {.req_days = 0, .drop_show_item = {60760002, 60021039, 60013002}});

    sheet.add(
        437, serials(1, 10),
        {.drop_show_item = {7031010, 60014104, 60110113, 60032004, 60036102, 60036101}, .drop_rate = 0});

    for (const Int map : range(441, 443)) {
        sheet.add(map, {200}, {.drop_show_item = {60013003, 60013003, 60013003}, .drop_rate = 0});
    }

    sheet.add(465, serials(1, 11), {.drop_show_item = {60640001, 60035101, 60012004}, .drop_rate = 0});
    // This must follow the add above, which gave serial 11 a rate of 0. Resetting leaves it with
    // no rate, which differs from 0.
    sheet.edit(4650011).drop_rate.reset();
}

}  // namespace workbooks::drops
