/*
 * Adds 27 warrior levels on lateGrowth(), with p on the same curve, at 8.5 times the attack
 * minimum before rounding.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1720000001,
                      .levels = {.warrior = 27},
                      .base = lateGrowth(),
                      .proportions = combat({.hitPoints = 60, .defence = 1}),
                      .extras = {{{p}, lateGrowth() * 8.5_r}}});
}

const Export kExport{attributeTable(172).value(), write};

}  // namespace
}  // namespace workbooks::attributes
