/*
 * Builds the festival stored under key 13: its images and layout, and one module, the group
 * purchase. That module's only stage, 1, holds the three packs. The functions nest in that order,
 * from `write` down to the packs.
 */
#include "common/Workbook.h"
#include "rules/festival/Festival.h"

namespace workbooks {
namespace {

using namespace rules::festival;
using items::kBoundDiamonds;
using items::kDiamonds;

// clang-format off
Packs fourthMergePacks() {
    // The packs get the keys 1, 2 and 3 from their order, while `charge_idx` is written by hand;
    // keep the two in step when adding or moving a pack. `<Pack>` has to be named, because a
    // template cannot deduce its type from a braced list.
    return keyedFromOne<Pack>({
        {.charge_idx = 1, .price =  59,
         .award = {{kDiamonds,  1200}, {kBoundDiamonds, 1200}, {60610503, 1}, {60014004,  5}, {60012004, 5}}},
        {.charge_idx = 2, .price = 250,
         .award = {{kDiamonds,  5000}, {kBoundDiamonds, 5000}, {60610503, 2}, {60014004, 10}, {60012005, 5}}},
        {.charge_idx = 3, .price = 436,
         .award = {{kDiamonds, 10000}, {kBoundDiamonds, 9600}, {60610503, 3}, {60014006,  2}, {60012005, 8}}}});
}
// clang-format on

SubActivity groupPurchase() {
    return {.type = SubActivityType::GroupPurchase,
            .name = "跨服团购",
            .des = {"活动期间跨服玩家购买的礼包总数越多，团购奖励越丰厚，购买任意礼包即可领取团购奖励"},
            .icon = {.image = "ui/jpg/Festival_01/st_fs13_36.jpg"},
            .RechargeTypeID = 14,
            .stageConf = {{1, fourthMergePacks()}}};
}

Keyed<Festival> write() {
    return {{13,
             {.icon = "main_act_dfqd.png",
              .main_bg_top = {.image = "ui/jpg/commonBG/cb_pic_1.png", .offset = Offset{0, 0}},
              .bg = {.image = "ui/jpg/commonBG/cb_pic_4.png", .offset = Offset{0, 0}},
              .title = {.image = "ui/title/festival_dfqd.png", .offset = Offset{5, 0}},
              .tab_icon = {.size = Size{176, 56}},
              .tab_lab = {.size = Size{176, 26}, .offset = Offset{0, 0}},
              .tab_bg = {.offset = Offset{-2, 5}},
              .btn_close = {.image = "common_btn_close_3.png", .offset = Offset{0, 0}},
              .open_level = 100,
              .modules = {groupPurchase()}}}};
}

const Export kExport{Festival13, write};

}  // namespace
}  // namespace workbooks
