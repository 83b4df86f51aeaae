/*
 * Writes two attribute sets, each from its own list of values with eight common ones appended.
 * Both go through the series helper with a base of 1, so the proportions stand for the values
 * themselves.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

/// A set from its plain values, beside those that both sets hold alike.
void addSet(AttributeSheet& sheet, Int set, Levels levels, Proportions values) {
    // The list is this function's own copy, so it can grow here. A code from this common part must
    // not also stand in a caller's list, or the set would hold two entries for it.
    values.insert(values.end(),
                  {{m, 384375}, {n, 46125}, {o, 7500}, {q, 9}, {r, 10}, {w, 9}, {b2, 2500}, {g1, 5000}});
    addSeries(sheet, {.firstSet = set, .levels = levels, .base = 1, .proportions = values});
}

void write(AttributeSheet& sheet) {
    // clang-format off
    addSet(sheet, 1011001080, everyProfession(1), {
        {a, 30927200}, {b, 3092720}, {c, 3092720}, {d, 6185440},
        {i, 1097073.6_r}, {j, 2194147.2_r}, {k, 1097073.6_r}, {l, 2194147.2_r},
        {p, 153750}, {t, 309272}, {x, 845000}, {y, 2535000}, {z, 5000},
        {a1, 5000}, {a2, 5000}, {a3, 5000}, {a4, 5000}, {a5, 5000}, {a6, 5000},
        {a7, 12500}, {a8, 2535000}, {a9, 422305}, {a0, 7605000}, {b1, 12500}, {b3, 2500},
        {d4, 2640900.5_r}, {d5, 219676}, {d6, 439352},
        {e1, 109838}, {e2, 219676}, {e3, 109838}, {e4, 219676}, {e5, 38438}, {e6, 4613},
        {e7, 7500}, {e8, 7500}, {e9, 7500}, {e0, 7500}, {f1, 5000}, {f2, 5000},
        {f5, 2500}, {f6, 2500}, {f7, 2500}, {f8, 2500}, {f9, 2500}, {f0, 2500},
        {g6, 2500}, {g7, 2500}, {g8, 2500}, {g9, 2500}, {g0, 2500}, {h1, 2500}, {h2, 2500}, {h3, 2500}});

    // Values are rounded one by one from the unrounded first one, not from each other: a fifth of
    // 10542666.5 gives 2108533, while twice the rounded tenth, 1054267, would give 2108534.
    addSet(sheet, 1011001090, {.warrior = 1, .magic = 1}, {
        {a, 10542666.5_r}, {b, 1054267}, {c, 1054267}, {d, 2108533},
        {i, 373980}, {j, 747960}, {k, 373980}, {l, 747960},
        {p, 52400}, {t, 105427}, {x, 288000}, {y, 864000}, {z, 2500},
        {a1, 2500}, {a2, 2500}, {a3, 2500}, {a4, 2500}, {a5, 2500}, {a6, 2500},
        {a7, 6250}, {a8, 864000}, {a9, 144000}, {a0, 2592000}, {b1, 6250}, {b3, 1250},
        {d4, 900250}, {e7, 3750}, {e8, 3750}, {e9, 3750}, {e0, 3750}, {f1, 2500}, {f2, 2500}});
    // clang-format on
}

const Export kExport{attributeTable(101).value(), write};

}  // namespace
}  // namespace workbooks::attributes
