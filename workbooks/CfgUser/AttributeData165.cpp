/*
 * Adds short series that hold one code or one minimum and maximum pair, all passed as extras, so
 * neither a base curve nor the profession factors play a part. The attack and defence series start
 * at different rungs of one ladder.
 */
#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {
namespace {

/// The pair at a level is a rung of one ladder, from `firstRung` upwards.
std::vector<Extra> ladder(CodePair codes, Int firstRung) {
    // The list has seven rungs, so the first rung plus the number of levels must not exceed 8.
    // From rung 6, levels 1 and 2 read 1854 and 2174.
    const Curve maximum([=](Int level) {
        return listed({277, 574, 894, 1214, 1534, 1854, 2174})[firstRung + level - 1];
    });
    // Half the maximum is cut down to a whole number: 277 gives 138.
    const Curve minimum([=](Int level) { return Ratio((maximum[level] / 2).floored()); });
    return {{{codes.min}, minimum}, {{codes.max}, maximum}};
}

// Warriors and magic users have the same values, and priests no rows.
void write(AttributeSheet& sheet) {
    // addSeries turns c and d into each profession's own attack codes, so one list of values
    // serves both.
    const auto add = [&](Int firstSet, Int levels, const std::vector<Extra>& values) {
        addSeries(sheet,
                  {.firstSet = firstSet, .levels = {.warrior = levels, .magic = levels}, .extras = values});
    };
    const std::vector<Extra> hitPoints{{{a}, polynomial({0, 10000})}};
    const CodePair attack{c, d};
    const CodePair defence{i, j};

    add(1650100111, 4, hitPoints);
    add(1650100121, 3, ladder(attack, 1));
    add(1650100211, 3, ladder(attack, 3));
    add(1650100221, 2, ladder(defence, 2));
    add(1650100231, 2, ladder(attack, 4));
    add(1650100241, 1, ladder(attack, 3));
    add(1650100311, 3, hitPoints);
    add(1650100411, 3, ladder(defence, 3));
    add(1650100421, 2, ladder(defence, 6));
    for (const Int firstSet : {1650100511, 1650100521, 1650100531}) add(firstSet, 2, ladder(attack, 2));
    add(1650100611, 3, hitPoints);

    for (const Int set : {1650200111, 1650200211}) add(set, 1, {{{a8}, 1019}});
    for (const Int set : {1650200311, 1650200411}) add(set, 1, {{{x}, 1019}});
}

const Export kExport{attributeTable(165).value(), write};

}  // namespace
}  // namespace workbooks::attributes
