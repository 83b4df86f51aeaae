/*
 * Builds the first-week bundle of the fifth and sixth merges from one template of four sections.
 * The two differ in the merge count, which picks the background image, and in the equipment
 * series, which supplies the item ids and the names in the description.
 */
#include "handwritten/activities/Images.h"
#include "handwritten/activities/Sections.h"

namespace workbooks::activities {
namespace {

/// The equipment series that the double treasure hunt features.
struct Series {
    Int family;
    std::string_view name;
};

// The item ids are built from the family number: 109 gives 109000000 as a base, then 109022052 for
// the body and 109012050 for the weapon. 60043002 is listed twice on purpose of position, as the
// counts 2 and 3 belong to separate entries.
DoubleHunt doubleHunt(Int mergeCount, Series series) {
    const Int firstId = series.family * 1000000;
    return {
        .bg_path = mergeImage(fmt::format("st_merge_bg_{}102.jpg", mergeCount)),
        .des = fmt::format("活动期间寻宝获得神装的概率大幅提升，更有机会获得{0}神剑、{0}神甲", series.name),
        .itemtypes = {60201001, 60043002, 60043002},
        .itemnums = {1, 2, 3},
        .body_item = firstId + 22052,
        .weapen_item = firstId + 12050,
        .role_scale = 0.88,
        .role_offy = 160};
}

Bundle firstWeek(Int mergeCount, Series series) {
    Section rename{
        duringWeek(1, 1),
        MergeRename{.des = "收到免费改名邮件的玩家和行会可在此免费改名1次，其他玩家可购买改名卡改名",
                    .req_HH_Price = 8888,
                    .req_GR_Price = 8888,
                    ._hhItem_type = 60015004,
                    ._grItem_type = 60015013}};
    // Set afterwards because the head comes ready-made from duringWeek.
    rename.head.new_index2 = 2;
    const MergeContest contest{.prize_item = {60201001, items::kBoundDiamonds, 60203005},
                               .prize_num = {1, 20000, 1},
                               .bg = mergeImage("st_merge_bg_29.jpg")};
    // This section has a head but no body. It counts five days in merge days.
    const Section bossFeast{{.time_type = DayCount::MergeDays, .activity_time = 5 * kSecondsPerDay}};

    return {.sections = {{1, {duringWeek(1, 4), doubleHunt(mergeCount, series)}},
                         {2, rename},
                         {3, {duringWeek(1, 8), contest}},
                         {4, bossFeast}}};
}

const Export kExports[]{
    {kMerge5Week1,
     [] {
         return firstWeek(5, {109, "鸿蒙"});
     }},
    {kMerge6Week1,
     [] {
         return firstWeek(6, {124, "太初"});
     }},
};

}  // namespace
}  // namespace workbooks::activities
