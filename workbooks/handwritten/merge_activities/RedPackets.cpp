/*
 * Builds the red packet activity for stages 401, 501 and 601: three packets with their prizes, and
 * the daily tasks that earn the score for them. The stages share texts, scores and tasks; write
 * hands stage the four prizes in which they differ and pairs the results with a calendar. The
 * export at the end passes on write itself, not its result.
 */
#include "rules/merge_activities/RedPackets.h"

#include "handwritten/merge_activities/MergeActivity.h"

namespace workbooks::activities {
namespace {

// The stages differ in the four prizes that lead the diamond packet.
RedPackets stage(const Ids& leadingPrizes) {
    // The passed ids come first and six shared ones follow, so four leading prizes make a diamond
    // packet of ten.
    const Ids diamondPrizes =
        join({leadingPrizes, {102010050, 102020050, 102030050, 102040050, 60060005, 60034001}});
    // The required scores 100, 200 and 200 add up to 500, which goes into the cap of 3500 exactly
    // seven times.
    return {
        .lang = 761,
        .max_score = 3500,
        .des = "完成每日任务可获得红包积分，青铜、黄金、钻石红包依次循环开启，每日24点重置，请及时开启红包",
        .award_show = {{.req_score = 100,
                        .item_name = "青铜红包",
                        .pack_title = "mrhb_pic_8.png",
                        .pack_bg = mergeImage("st_ops_pic_134_3.png"),
                        .award = oneOfEach({60034001, 60060003, 60012005, 60012004})},
                       {.req_score = 200,
                        .item_name = "黄金红包",
                        .pack_title = "mrhb_pic_9.png",
                        .pack_bg = mergeImage("st_ops_pic_134_4.png"),
                        .award = oneOfEach({60032103, 60060005, 60034001, 60060003, 60012005})},
                       {.req_score = 200,
                        .item_name = "钻石红包",
                        .pack_title = "mrhb_pic_10.png",
                        .pack_bg = mergeImage("st_ops_pic_134_5.png"),
                        .award = oneOfEach(diamondPrizes)}},
        // Together they reach the cap exactly.
        .task_show = {{.des = "登录游戏", .score = 100, .max_times = 1},
                      {.des = "获得200点活跃度", .score = 80, .max_times = 5},
                      {.des = "击杀1只首领", .score = 25, .max_times = 20},
                      {.des = "寻宝1次", .score = 30, .max_times = 50},
                      {.des = "充值1000钻石", .score = 100, .max_times = 10}}};
}

StagedActivity<RedPackets> write() {
    // The stage ids stand twice, in the calendar and as keys of the bodies, so a new stage has to
    // be entered in both.
    return {{.calendar = onceInWeek(5, {401, 501, 601}),
             .bodies = {{401, stage({60340008, 2041010, 60300105, 60300104})},
                        {501, stage({60340009, 2061010, 60300705, 60300704})},
                        {601, stage({60340021, 2051010, 60300605, 60300604})}}}};
}

const Export kExport{kRedPackets, write};

}  // namespace
}  // namespace workbooks::activities
