#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

/// A warrior's values; 0 where a kind has none.
struct Kind {
    Int hitPoints, attackMin, attackMax, defenceMin, defenceMax, magicDefenceMin, magicDefenceMax;
};

/// The sets of a series run through its kinds again and again. Magic users have 4/9 of the hit points and the
/// two defences exchanged; priests have no rows.
void addCycle(AttributeSheet& sheet, const Ids& sets, const std::vector<Kind>& kinds) {
    for (const auto [step, set] : numbered(sets)) {
        const Kind& kind = kinds[step % kinds.size()];
        // clang-format off
        sheet.add(rowKey(set, Warrior), {{a, kind.hitPoints},
                                         {c, kind.attackMin},       {d, kind.attackMax},
                                         {i, kind.defenceMin},      {j, kind.defenceMax},
                                         {k, kind.magicDefenceMin}, {l, kind.magicDefenceMax}});
        sheet.add(rowKey(set, Magic),   {{a, (kind.hitPoints * Ratio(4, 9)).rounded()},
                                         {e, kind.attackMin},       {f, kind.attackMax},
                                         {i, kind.magicDefenceMin}, {j, kind.magicDefenceMax},
                                         {k, kind.defenceMin},      {l, kind.defenceMax}});
        // clang-format on
    }
}

void write(AttributeSheet& sheet) {
    // clang-format off
    addCycle(sheet, range(1590010010, 1590210010, 10000), {
        {42268,  401,  802,    0,    0,   0,    0},
        {    0,  601, 1202,  376,  751, 225,  451},
        {16907,  401,  802,  376,  751, 225,  451},
        {    0,  301,  601,  751, 1503, 451,  902},
        {25361,  200,  401,  501, 1002, 301,  601}});
    addCycle(sheet, range(1592010010, 1592150010, 10000), {
        {45650,  541, 1082,    0,    0,   0,    0},
        {    0,  902, 1803,  169,  338, 101,  203},
        {41846,  361,  721,  282,  564, 169,  338},
        {    0,  541, 1082,  676, 1353, 406,  812},
        {30433,  541, 1082,  225,  451, 135,  271}});
    addCycle(sheet, range(1594010010, 1594120010, 10000), {
        {84396, 1000, 2000,    0,    0,   0,    0},
        {    0, 1125, 2251, 1016, 2032, 610, 1219},
        {47473,  375,  750, 1250, 2501, 750, 1500},
        {    0, 1250, 2501,  938, 1875, 563, 1125},
        {73847, 1125, 2251,    0,    0,   0,    0}});
    // clang-format on
}

const Export kExport{attributeTable(159).value(), write};

}  // namespace
}  // namespace workbooks::attributes
