#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

/// The profession's own version of a warrior's attack code; any other code is itself.
Code ownCode(Code code, Profession profession) {
    const CodePair attack = attackCodes(profession);
    switch (code) {
        case c: return attack.min;
        case d: return attack.max;
        case d5: return *secondBlockTwin(attack.min);
        case d6: return *secondBlockTwin(attack.max);
        default: return code;
    }
}

}  // namespace

Ratio professionFactor(Code code, Profession profession) {
    const auto factor = [&](Ratio warrior, Ratio magic, Ratio priest) {
        return std::array{warrior, magic, priest}[indexOf(profession).value()];
    };
    // clang-format off
    switch (code) {
        case a: case d4: case t:          return factor(2,      1,      1.5_r);
        case b:                           return factor(1,      2,      1.5_r);
        case i: case j: case e1: case e2: return factor(1.25_r, 0.75_r, 0.9_r);
        case k: case l: case e3: case e4: return factor(0.75_r, 1.25_r, 1.1_r);
        default:                          return 1;
    }
    // clang-format on
}

AttributeSet professionRow(const Ratio& base, const Proportions& proportions, Profession profession) {
    AttributeSet row;
    for (const auto& [code, proportion] : proportions) {
        row[ownCode(code, profession)] = (base * proportion * professionFactor(code, profession)).rounded();
    }
    return row;
}

}  // namespace workbooks::attributes
