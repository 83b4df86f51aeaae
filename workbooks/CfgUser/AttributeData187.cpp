#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

// The levels come in runs of six. Each curve below lists the first values of the runs.
constexpr Int kRunLength = 6;

/// Holds through a run.
Curve held(const Curve& firstValues) {
    return Curve([=](Int level) { return firstValues[1 + (level - 1) / kRunLength]; });
}

/// Gains, with each level of a run, a tenth of the step to the next run.
Curve gaining(const Curve& firstValues) {
    return Curve([first = held(firstValues)](Int level) {
        return first[level] +
               (first[level + kRunLength] - first[level]) * Ratio((level - 1) % kRunLength, 10);
    });
}

void write(AttributeSheet& sheet) {
    // clang-format off
    addSeries(sheet, {.firstSet = 1870100001, .levels = {.warrior = 21}, .extras = {
        {{c},  gaining(listed({ 5000, 12200,  20100,  29200,  39500}))},
        {{d},  gaining(listed({10000, 24300,  40200,  58300,  79000}))},
        {{i},  gaining(listed({ 1600,  3800,   6300,   9100,  12300}))},
        {{j},  gaining(listed({ 3100,  7600,  12600,  18200,  24700}))},
        {{k},  gaining(listed({  900,  2300,   3800,   5500,   7400}))},
        {{l},  gaining(listed({ 1900,  4600,   7500,  10900,  14800}))},
        {{y},  gaining(listed({20100, 48900,  80800, 117200, 158800}))},
        {{a8}, gaining(listed({26800, 65200, 107700, 156200, 211700}))},
        {{b4}, gaining(listed({  300,   350,    400,    450,    500}))},
        {{a7},    held(listed({  405,   521,    648,    785}))},
        {{e8},    held(listed({  170,   300,    440,    610}))}}});
    // clang-format on
}

const Export kExport{attributeTable(187).value(), write};

}  // namespace
}  // namespace workbooks::attributes
