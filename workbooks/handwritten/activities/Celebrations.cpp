/*
 * Builds the prize wheels and the token exchange for a given merge count, and hands them out in
 * two forms: as two sections of the fourth merge's first-week bundle, and as staged activities
 * with bodies for stages 501 and 601. Both builders read what differs between merges from tables
 * keyed by merge count, so they expect 4, 5 or 6. The export table holds functions without
 * parameters, so a body is built when its function is called.
 */
#include "handwritten/activities/Images.h"
#include "handwritten/activities/Materials.h"
#include "handwritten/activities/Sections.h"

namespace workbooks::activities {
namespace {

// The celebration wheel and the demon-hunt token exchange: sections of the fourth merge's bundle, and
// activities of their own in the fifth and sixth.

using items::kBoundDiamonds;

struct Slot {
    Int item;
    Int count = 1;
    bool top = false;
};

// The count is not named here, so it stays at its default of 1.
Slot top(Int item) {
    return {.item = item, .top = true};
}

// Splits the slots into three parallel lists in which one position describes one slot. buttonSlot
// counts from 1 and picks the item that becomes the special award; at() throws when it is 0 or
// past the last slot.
Wheel wheel(Int textId, Int buttonSlot, const std::vector<Slot>& slots) {
    Ids items;
    Ids counts;
    Ids marks;
    for (const Slot& slot : slots) {
        items.push_back(slot.item);
        counts.push_back(slot.count);
        // The flag is stored as a number, 1 for a top prize and 0 otherwise.
        marks.push_back(slot.top);
    }
    return {.spacail_award = items.at(buttonSlot - 1),
            .activityID = textId,
            .itemtypes = items,
            .itemnums = counts,
            .flag = marks};
}

// The wheels form a chain. The last slot of the elementary wheel gives the ticket that the
// intermediate one requires, and the last slot of that gives ticket + 1, which the advanced one
// requires. The text ids are consecutive too: 698, 699 and 700 in the fourth merge.
CelebrationWheel celebrationWheel(Int mergeCount) {
    const auto byMerge = [&](Int fourth, Int fifth, Int sixth) {
        return Since{{4, fourth}, {5, fifth}, {6, sixth}}[mergeCount];
    };
    const Int textId = byMerge(698, 740, 808);
    const Int ticket = byMerge(60621006, 60621016, 60621018);
    const Int common = byMerge(60282001, 60021091, 60021096);
    const Int rare = byMerge(60330005, 60330007, 60330007);

    // clang-format off
    Wheel elementary = wheel(textId, 8, {
        {common, 25},
        {102030020, byMerge(1, 1, 2)},
        {kBoundDiamonds, 1000},
        {102040020, byMerge(1, 1, 2)},
        {kBoundDiamonds, 1500},
        {common, 20},
        {kBoundDiamonds, 2000},
        top(byMerge(60201036, 60340027, 60202061)),
        {kBoundDiamonds, 2500},
        top(ticket),
    });
    // The 9 points at the slot just before the next ticket, so it has to move along when slots are
    // added or removed ahead of it.
    Wheel intermediate = wheel(textId + 1, 9, {
        {60360010},
        {102010030},
        {rare, 10},
        {common, 30},
        {mergeMaterial(mergeCount), 40},
        {60060003, 30},
        {102020030},
        mergeCount == 4 ? Slot{60060003, 20} : Slot{rare, 12},
        top(byMerge(60202036, 60320031, 60201056)),
        top(ticket + 1),
    });
    // The special award changes its slot with the merge: slot 8 is 60201037 in the fourth, slot 10
    // is 60216005 in the fifth and slot 1 is 60096004 in the sixth.
    Wheel advanced = wheel(textId + 2, byMerge(8, 10, 1), {
        top(byMerge(60390713, 60300715, 60096004)),
        {rare, 50},
        {rare, 30},
        top(byMerge(60300104, 60300104, 60300603)),
        top(60360008),
        top(60300105),
        {rare, 40},
        top(60201037),
        top(60202041),
        top(byMerge(60096003, 60216005, 60216005)),
    });
    // clang-format on

    const Int rmbPerDraw = 20;
    // Must be set before the description is formatted, because that reads the score back from
    // here.
    elementary.needScore = 10;
    intermediate.req_item_type = {ticket};
    advanced.req_item_type = {ticket + 1};

    const Since<std::string> topPrizes{
        {4, "绝版时装、稀有神兵"}, {5, "炫酷坐骑、绝版时装"}, {6, "稀有神兵、极品法宝"}};
    return {.des = fmt::format("每充值{}元可获得{}点初级转盘积分，中级、高级转盘可抽取{}", rmbPerDraw,
                               *elementary.needScore, topPrizes[mergeCount]),
            .req_Score = rmbPerDraw * kDiamondsPerRmb,
            .award = {elementary, intermediate, advanced}};
}

TokenExchange tokenExchange(Int mergeCount) {
    const bool fourth = mergeCount == 4;
    const Int lead = mergeCount == 6 ? 6 : 5;
    std::vector<ExchangeRow> rows{
        {.cost_count = 10, .items = {{kBoundDiamonds, 100}, {60014004, 1}, {60012003, 1}}, .cost_num = 1},
        {.cost_count = 5,
         .items = {{mergeMaterial(mergeCount), lead}, {60014004, 2}, {60012003, 3}},
         .cost_num = 3},
        {.cost_count = 3,
         .items =
             {{60035101, lead}, {fourth ? 60021050 : 60021064}, {60014004, fourth ? 3 : 5}, {60012003, 5}},
         .cost_num = 5},
        {.cost_count = 3,
         .items = {{60021039}, {fourth ? 60021064 : 60021093}, {60014004, fourth ? 5 : 8}, {60012005}},
         .cost_num = 10}};

    const Since token{{4, 60621001}, {5, 60621011}, {6, 60621020}};
    // Fills in what follows from a row's position: step counts from 0 and indexes the row, id
    // counts from 1 and also names the title image, so the first row gets merge_pic_title_1.png.
    for (const auto [step, id] : numbered(1, std::ssize(rows))) {
        rows[step].id = id;
        rows[step].item_name = mergeImage(fmt::format("merge_pic_title_{}.png", id));
        rows[step].cost_itemtype = token[mergeCount];
    }
    return {.des = "活动期间击杀BOSS可掉落伏魔令，伏魔令可兑换极品道具，兑换次数每日24点重置",
            .item_cfg = rows};
}

Bundle merge4Week1() {
    return {.sections = {{1, {duringWeek(1, 1), celebrationWheel(4)}},
                         {2, {duringWeek(1, 2), tokenExchange(4)}}}};
}

// Takes the builder as a function pointer, from which Body is deduced. The keys in the calendar
// and in the bodies must stay the same.
template <class Body>
StagedActivity<Body> inFirstWeeks(Body (*bodyOf)(Int mergeCount)) {
    return {{.calendar = onceInWeek(1, {501, 601}), .bodies = {{501, bodyOf(5)}, {601, bodyOf(6)}}}};
}

const Export kExports[]{
    {kMerge4Week1, merge4Week1},
    {kCelebrationWheel, [] { return inFirstWeeks(celebrationWheel); }},
    {kTokenExchange, [] { return inFirstWeeks(tokenExchange); }},
};

}  // namespace
}  // namespace workbooks::activities
