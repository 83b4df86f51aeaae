/*
 * Turns curves and multiples into the rows of a sheet. addSeries walks the professions and levels,
 * has professionRow scale and round the base, lays the extras over the result and adds it under
 * the profession's key. commonRow instead fills one row for several professions from finished
 * values. addEvenSteps continues rows already in the sheet, so it has to run after they are added.
 */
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

// Codes are looked up in their warrior form, before ownCode replaces them. A base of 1000 with a
// multiple of 30 gives 60000, 30000 and 45000 hit points. The two defence factors of a profession
// add up to 2.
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

Proportions combat(const Combat& multiples) {
    const auto& [hitPoints, defence] = multiples;
    return {{a, hitPoints}, {c, 1}, {d, 2}, {i, defence}, {j, 2 * defence}, {k, defence}, {l, 2 * defence}};
}

// Works on its own copy of the list. Each code in it must have a twin, as value() is called
// without a check.
Proportions secondBlock(Proportions proportions) {
    for (auto& [code, proportion] : proportions) code = secondBlockTwin(code).value();
    return proportions;
}

AttributeSet professionRow(const Ratio& base, const Proportions& proportions, Profession profession,
                           const Rounding& rounding) {
    AttributeSet row;
    for (const auto& [code, proportion] : proportions) {
        const Ratio value = base * proportion * professionFactor(code, profession);
        const Int unit = code == a ? rounding.hitPointUnit : rounding.unit;
        // Rounds to a multiple of the unit: with unit 100, 16249 becomes 16200.
        row[ownCode(code, profession)] = (value / unit).rounded() * unit;
    }
    return row;
}

AttributeSet commonRow(const CommonRow& values) {
    // The other codes go in first, so the hit points, attack and defence below replace them where
    // they overlap.
    AttributeSet row = values.others;
    row[a] = values.hitPoints;
    for (const Profession profession : values.professions) {
        row[attackCodes(profession).min] = values.attackMin;
        row[attackCodes(profession).max] = values.attackMax;
    }
    for (const Code code : {i, j, k, l}) row[code] = values.defence;
    return row;
}

void addSeries(AttributeSheet& sheet, const SetSeries& series) {
    const auto [warrior, magic, priest] = series.levels;
    for (const auto& [profession, lastLevel] :
         {std::pair{Warrior, warrior}, {Magic, magic}, {Priest, priest}}) {
        for (Int level = 1; level <= lastLevel; ++level) {
            AttributeSet row =
                professionRow(series.base[level], series.proportions, profession, series.rounding[level]);
            // Extras get no profession factor and no rounding unit, and they replace a
            // proportion's value on the same code.
            for (const auto& [codes, value] : series.extras) {
                for (const Code code : codes) row[ownCode(code, profession)] = value[level].rounded();
            }
            sheet.add(rowKey(series.firstSet + (level - 1) * series.idStep, profession), row);
        }
    }
}

void addEvenSteps(AttributeSheet& sheet, Int lastWritten, Int lastSet) {
    for (const Profession profession : kProfessions) {
        // A profession without the last written row is skipped. One that has it also needs the row
        // before, as the step is the difference of the two.
        if (!sheet.rows().contains(rowKey(lastWritten, profession))) continue;
        for (Int set = lastWritten + 1; set <= lastSet; ++set) {
            const AttributeSet& before = sheet.at(rowKey(set - 2, profession));
            // This is a copy, which the next line moves on by one step: 1800 and 2000 give 2200.
            // The new row then serves as input for the next set.
            AttributeSet row = sheet.at(rowKey(set - 1, profession));
            for (const Code code : kCodes) row[code] += row[code] - before[code];
            sheet.add(rowKey(set, profession), row);
        }
    }
}

}  // namespace workbooks::attributes

// Stands outside the namespace above because an explicit instantiation must appear in a namespace
// that encloses its template.
template workbooks::Export::Export(const rules::attributes::AttributeTable&,
                                   std::function<void(workbooks::attributes::AttributeSheet&)>);
