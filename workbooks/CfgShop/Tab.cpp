/*
 * Turns each line into a full good by copying the tab's blank and then overwriting the fields that
 * vary, so a value the blank held in one of those is lost.
 */
#include "CfgShop/Tab.h"

namespace workbooks::shop {

Goods& Tab::add(const Line& line) {
    Goods& goods = goods_.emplace_back(blank_);
    // The new good is already in the list, so the size is its position counted from 1: the third
    // good without an id gets 3.
    goods.id = line.id != 0 ? line.id : std::ssize(goods_);
    goods.order = line.order != 0 ? line.order : goods.id;
    goods.open_day = line.season.firstDay;
    goods.close_day = line.season.lastDay;
    goods.merge_times = line.season.merge.mergeCount;
    goods.merge_day = line.season.merge.day;
    goods.req_value = line.threshold;
    goods.item_type = line.item;
    goods.item_nums = line.count;
    goods.limit_nums = line.limit.purchases;
    goods.reset = line.limit.renews;
    goods.price_nums = line.price;
    goods.rich_item = line.mark == Mark::Rich;
    goods.isRed = line.mark == Mark::Red;
    return goods;
}

void Tab::addLines(const std::vector<Line>& lines) {
    for (const Line& line : lines) add(line);
}

}  // namespace workbooks::shop
