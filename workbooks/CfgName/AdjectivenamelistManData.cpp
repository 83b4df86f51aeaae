/*
 * Exports a fixed list of name fragments as numbered rows, handing the writer to the export object
 * instead of calling it here.
 */
#include "common/Workbook.h"
#include "rules/names/NameFragments.h"

namespace workbooks {
namespace {

using namespace rules::names;

/// Epithets, titles, and the names of halls and clans.
// clang-format off
constexpr const char* kFragments[] = {
    "傲天",   "凌霄",   "凌霄殿", "破军",   "狂刀",   "逍遥",   "逍遥宫", "铁血",   "孤傲",   "无双",
    "天机",   "天机阁", "霸王",   "剑圣",   "镇北侯", "苍穹",   "玄武",   "玄武堂", "不败",   "独孤",
    "慕容",   "轩辕",   "轩辕殿", "大将军", "疾风",   "惊雷",   "藏剑",   "藏剑阁", "至尊",   "浪子",
    "幽冥",   "幽冥宫", "战神",   "少庄主", "烈焰",   "青龙",   "青龙堂", "上官",   "绝世",   "游侠",
    "紫阳",   "紫阳宫", "擎天",   "小霸王", "南宫",   "啸月",   "听涛",   "听涛阁", "盖世",   "九天",
};
// clang-format on

void write(RowSheet<MaleFragment>& sheet) {
    // Ids start at 1 and follow the order of the array, so a fragment inserted in the middle
    // renumbers all those after it; one added at the end does not.
    Int id = 0;
    for (const char* fragment : kFragments) sheet.add(++id, {.adjectivenamelist_man = fragment});
}

const Export kExport{AdjectivenamelistManData, write};

}  // namespace
}  // namespace workbooks
