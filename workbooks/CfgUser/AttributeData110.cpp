/*
 * Fills table 110 with three runs of sets, each from a function of its own that write calls in
 * turn. Rows that follow a pattern come from weakRow and strongRow, the others are written out.
 * The runs share no ids and read nothing from each other, but inside the second run two sets are
 * copied from earlier ones.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

/// The weakest sets have no attack for priests.
AttributeSet weakRow(Int hitPoints, Int attackMin, Int attackMax, Int defence) {
    // The fields go by position: hit points, attack minimum, attack maximum, defence, others,
    // professions.
    return commonRow({hitPoints, attackMin, attackMax, defence, {{q, 9}}, {Warrior, Magic}});
}

void addSeries1(AttributeSheet& sheet) {
    // clang-format off
    sheet.add(1101010001, weakRow( 20, 1, 1, 0));
    sheet.add(1101010002, weakRow( 30, 1, 1, 0));
    sheet.add(1101010003, weakRow( 45, 1, 2, 0));
    sheet.add(1101010004, weakRow( 60, 1, 2, 0));
    sheet.add(1101010005, weakRow( 80, 1, 2, 0));
    sheet.add(1101010006, weakRow(100, 2, 3, 1));
    sheet.add(1101010007, weakRow(125, 2, 3, 1));
    sheet.add(1101010008, weakRow(150, 2, 4, 1));
    sheet.add(1101010009, weakRow(180, 2, 4, 1));
    sheet.add(1101010010, weakRow(210, 3, 5, 1));
    // clang-format on
    for (const Int set : range(1101010100, 1101010105)) sheet.add(set, weakRow(100000, 1, 3, 1));
}

void addSeries3(AttributeSheet& sheet) {
    sheet.add(1101030001, weakRow(9000, 30, 60, 15));
    sheet.add(1101030002, weakRow(9600, 32, 64, 16));

    const auto strongRow = [](const Ratio& attack) {
        // Hit points follow from the rounded attack, but the maximum from the unrounded one. For
        // 25000 * 1.77 * 1.77 = 78322.5 the maximum is 131581.8, so 131582; starting from 78323
        // would give 131583.
        return commonRow({.hitPoints = (attack.rounded() * 3055.12_r).rounded(),
                          .attackMin = attack.rounded(),
                          .attackMax = (attack * 1.68_r).rounded(),
                          .others = {{q, 99}, {x, 500}}});
    };
    sheet.add(1101030003, strongRow(25000));
    sheet.add(1101030004, strongRow(25000 * 1.77_r));
    sheet.add(1101030005, strongRow(25000 * 1.77_r * 1.77_r));
    sheet.add(1101030006, strongRow(2500));
    // The next two sets repeat earlier ones, which must already be in the sheet when they are
    // read.
    sheet.add(1101030007, sheet.at(1101030005));
    sheet.add(1101030008, sheet.at(1101030006));
    // Written out because strongRow does not fit: the maximum is about 1.6 times the minimum, and
    // there is defence.
    sheet.add(1101030009, commonRow({.hitPoints = 1550864000,
                                     .attackMin = 529548,
                                     .attackMax = 849246,
                                     .defence = 101561,
                                     .others = {{q, 99}, {a3, 4000}, {a7, 2820}, {a8, 320000}, {h6, 4000}}}));
    // Not quite another step of 1.77, which would give 138630.8.
    sheet.add(1101030010, strongRow(138625));
}

void addSeries4(AttributeSheet& sheet) {
    // Hit points are 300 times the attack minimum in all three sets. The maximum is twice the
    // minimum in the first two, but about 5/3 of it in the third.
    sheet.add(1101040001,
              commonRow({.hitPoints = 12000, .attackMin = 40, .attackMax = 80, .others = {{q, 6}}}));
    sheet.add(1101040002,
              commonRow({.hitPoints = 36000, .attackMin = 120, .attackMax = 240, .others = {{q, 6}}}));
    sheet.add(1101040003,
              commonRow({.hitPoints = 993000, .attackMin = 3310, .attackMax = 5516, .others = {{q, 6}}}));
}

void write(AttributeSheet& sheet) {
    addSeries1(sheet);
    addSeries3(sheet);
    addSeries4(sheet);
}

const Export kExport{attributeTable(110).value(), write};

}  // namespace
}  // namespace workbooks::attributes
