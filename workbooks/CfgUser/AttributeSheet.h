#pragma once

#include "CfgUser/Growth.h"
#include "common/Workbook.h"
#include "rules/attributes/AttributeTables.h"

namespace workbooks::attributes {

using namespace rules::attributes;
using enum Code;
using enum Profession;

using AttributeSheet = RowSheet<AttributeSet>;

/// By how much a profession's value of `code` differs from the set's plain value: warriors have more hit
/// points and defence, magic users more magic defence, and priests stand between.
Ratio professionFactor(Code code, Profession profession);

/// Each code's plain value as a multiple of a row's base. The attack is written as the warrior's.
using Proportions = std::vector<std::pair<Code, Ratio>>;

/// Plain values as multiples of the attack minimum.
struct Combat {
    Ratio hitPoints = 0;
    /// The minimum of either defence.
    Ratio defence = 0;
};

/// The usual make-up of a set: the base is the attack minimum, and every maximum is twice its minimum.
Proportions combat(const Combat& multiples);

/// The same proportions under the codes of the second block.
Proportions secondBlock(Proportions proportions);

/// Values are rounded to the nearest multiple of a unit.
struct Rounding {
    Int unit = 1;
    Int hitPointUnit = unit;
};

inline constexpr Rounding kHitPointsInThrees{.hitPointUnit = 3};

/// One profession's row of a set: each code is its proportion of `base` by the profession's factor, rounded
/// once, and the attack stands under the profession's own codes.
AttributeSet professionRow(const Ratio& base, const Proportions& proportions, Profession profession,
                           const Rounding& rounding = {});

/// A row that serves several professions at once, and so takes no profession factor.
struct CommonRow {
    Int hitPoints;
    Int attackMin;
    Int attackMax;
    /// The one value of both defences, minimum and maximum alike.
    Int defence = 0;
    AttributeSet others;
    /// Each has the attack under its own codes.
    std::vector<Profession> professions = {Warrior, Magic, Priest};
};

AttributeSet commonRow(const CommonRow& values);

/// The last level for which each profession has a row.
struct Levels {
    Int warrior = 0;
    Int magic = 0;
    Int priest = 0;
};

constexpr Levels everyProfession(Int levels) {
    return {levels, levels, levels};
}

/// Codes that follow a curve of their own and take no profession factor.
struct Extra {
    std::vector<Code> codes;
    Curve value;
};

/// The sets that one feature grants level by level.
struct SetSeries {
    /// The id of level 1, written as referring tables do, with profession digit 0.
    Int firstSet;
    /// What a level adds to the id.
    Int idStep = 1;
    Levels levels;
    Curve base = 0;
    Proportions proportions;
    Since<Rounding> rounding = {{1, {}}};
    std::vector<Extra> extras;
};

void addSeries(AttributeSheet& sheet, const SetSeries& series);

/// Adds the sets after `lastWritten` up to `lastSet`, for the professions that have that set. Every code goes
/// on rising by its last step.
void addEvenSteps(AttributeSheet& sheet, Int lastWritten, Int lastSet);

}  // namespace workbooks::attributes

// Compiled once instead of in every table's source.
extern template workbooks::Export::Export(const rules::attributes::AttributeTable&,
                                          std::function<void(workbooks::attributes::AttributeSheet&)>);
