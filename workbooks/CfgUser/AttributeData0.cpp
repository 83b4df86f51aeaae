/*
 * Writes one row of weights for each profession and one more that covers every code. The
 * profession rows divide a plain weight by the profession's factor and set just the codes they
 * list. The last row uses no factor: it starts all codes at the same weight and then raises some.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

struct Weight {
    Int weight;
    std::vector<Code> codes;
};

// A profession's weight is the plain weight over its factor for the code, so that the three rows of one set
// rate alike. Each weighs its own attack alone.
AttributeSet professionWeights(Profession profession) {
    // These codes go into the weights below together with their twins, which are dereferenced
    // unchecked, so both attack codes of a profession must have one.
    const auto [attackMin, attackMax] = attackCodes(profession);
    // clang-format off
    const Weight weights[] = {
        {     100, {t}},
        {    1000, {a, d4, p, a0, i0, i2}},
        {    3000, {h9}},
        {    6667, {y, a8, b0, c0}},
        {    7500, {f4}},
        {    8000, {m, e5}},
        {   10000, {i, j, k, l, e1, e2, e3, e4, a9, g1, h6, i1, i6, i7}},
        {   20000, {attackMin, attackMax, *secondBlockTwin(attackMin), *secondBlockTwin(attackMax),
                    x, a7, b1, b4, b9, c1, c9, d1}},
        {   22500, {f3}},
        {   50000, {e9, e0, i8, i9, j0, j1, j2}},
        {   80000, {k8}},
        {  100000, {z, a1, a2, b2, b3, b8, c2, c3, d2, d3, e7, e8, f1, f2, f5, f6, f7, f8, f9, f0, g6, g7, g8,
                    g9, g0, h1, j3, j4, j5, j6, j7, j8, j9, k0, k1, k2, k3, k4, k5, k6, k7, l1, l2, l3, l4}},
        {  133333, {n, e6}},
        {  200000, {a3, a4, a5, a6, b5, b6, h2, h3}},
        {  400000, {k9, l0}},
        {12500000, {w}},
    };
    // clang-format on
    AttributeSet row;
    for (const auto& [weight, codes] : weights) {
        // With a factor of 2, a plain weight of 20000 becomes 10000. The factor must not be zero
        // for a listed code, and a code listed twice would keep the later weight.
        for (const Code code : codes) row[code] = (weight / professionFactor(code, profession)).rounded();
    }
    return row;
}

AttributeSet everyCodeWeights() {
    // clang-format off
    const Weight heavier[] = {
        { 20000, {z, b2, b3, b5, b6, b8, c2, c3, d2, d3, f1, f2, g1, h6, i1, i2, i5, i6, j8, j9,
                  k0, k1, k2, k3, k4, k5, k6, k7}},
        { 40000, {a1, a2, a3, a4, a5, a6, e7, e8, e9, e0, f5, f6, f7, f8, f9, f0, g6, g7, g8, g9, g0,
                  h1, h2, h3, k8, l1, l2, l3, l4}},
        {160000, {k9, l0}},
    };
    // clang-format on
    AttributeSet row;
    // The common weight has to come first, because the lists below replace it and do not add to
    // it: a code listed under 40000 ends at exactly that, and swapping the loops would flatten the
    // heavier ones.
    for (const Code code : kCodes) row[code] = kPerTenThousand;
    for (const auto& [weight, codes] : heavier) {
        for (const Code code : codes) row[code] = weight;
    }
    return row;
}

void write(AttributeSheet& sheet) {
    for (const Profession profession : kProfessions) {
        sheet.add(codeOf(profession), professionWeights(profession));
    }
    sheet.add(kEveryCodeWeights, everyCodeWeights());
}

const Export kExport{AttributeData0, write};

}  // namespace
}  // namespace workbooks::attributes
