#include "common/Workbook.h"
#include "rules/names/NameFragments.h"

namespace workbooks {
namespace {

using namespace rules::names;

/// Mostly adjectives, with a few plain words between them.
// clang-format off
constexpr const char* kFragments[] = {
    "温柔的", "可爱的", "美丽的", "优雅的", "倾城",   "活泼的", "善良的", "娇俏的", "文静的", "小",
    "灵巧的", "清纯的", "妩媚的", "甜美的", "俏佳人", "端庄的", "冷艳的", "天真的", "聪慧的", "如梦",
    "高贵的", "羞涩的", "迷人的", "淡雅的", "雪",     "飘逸的", "娴静的", "爱笑的", "任性的", "红颜",
    "神秘的", "慵懒的", "纯真的", "明媚的", "水云间", "婉约的", "秀丽的", "多情的", "轻盈的", "紫烟",
    "恬静的", "俏皮的", "清丽的", "率真的", "月",     "乖巧的", "动人的", "忧郁的", "柔情的", "芳华",
};
// clang-format on

void write(RowSheet<FemaleFragment>& sheet) {
    Int id = 0;
    for (const char* fragment : kFragments) sheet.add(++id, {.adjectivenamelist_woman = fragment});
}

const Export kExport{AdjectivenamelistWomanData, write};

}  // namespace
}  // namespace workbooks
