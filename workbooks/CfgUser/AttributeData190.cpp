/*
 * Adds ten levels for the three professions. The base runs from 1914 to 24000, which is also the
 * attack minimum.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

void write(AttributeSheet& sheet) {
    addSeries(sheet, {.firstSet = 1900000001,
                      .levels = everyProfession(10),
                      .base = polynomial({600, 1200, 114}),
                      .proportions = combat({.hitPoints = 30, .defence = 0.25_r})});
}

const Export kExport{attributeTable(190).value(), write};

}  // namespace
}  // namespace workbooks::attributes
