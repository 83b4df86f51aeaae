#pragma once

#include "common/Pieces.h"
#include "common/Workbook.h"

// The items that recur in drop lists.
namespace workbooks::drops {

/// Equipment by slot and grade, the grade being the id's last three digits. Family 1 ends below grade 600 and
/// family 35 goes on from there: slot 1 passes from 1011590 to 35011610.
constexpr Int equipment(Int slot, Int grade) {
    return (grade < 600 ? 1 : 35) * 1000000 + slot * 10000 + 1000 + grade;
}

/// Added to a piece of equipment, gives the version whose profession digit is 2, not 1.
inline constexpr Int kSecondVersion = 1000;

constexpr Int weapon(Int grade) {
    return equipment(1, grade);
}

/// The armour that goes with the weapon of `grade`: its id ends in 1, so grade 590 is 1021591.
constexpr Int armour(Int grade) {
    return equipment(2, grade + 1);
}

constexpr Int helmet(Int grade) {
    return equipment(3, grade);
}

constexpr Int necklace(Int grade) {
    return equipment(4, grade);
}

constexpr Int bracelet(Int grade) {
    return equipment(5, grade);
}

constexpr Int belt(Int grade) {
    return equipment(8, grade);
}

constexpr Int boots(Int grade) {
    return equipment(9, grade);
}

/// 4010010 is tier 1.
constexpr Int ring(Int tier) {
    return plainPiece(4, 1, tier);
}

/// The warrior's; 8011010 is tier 1.
constexpr Int talisman(Int tier) {
    return suitPiece(8, 1, tier);
}

/// 60039002 is rank 2.
constexpr Int essence(Int rank) {
    return 60039000 + rank;
}

/// The six-item lists of grades 0 to 51 that categories 2, 12, 18, 19 and 21 share.
IntList ladder(Int grade);

/// The lists of grades 0 to 30 on which categories 2 and 18 start afresh after their first fifty maps.
IntList upperLadder(Int grade);

/// What the class-2 monsters of categories 12, 19 and 21 show: no weapon and no armour.
struct LesserLoot {
    Int ringTier = 0;
    Int talismanTier = 0;
    Int gear = 0;
    /// The essence, if there is one, takes the necklace's place.
    std::optional<Int> essenceRank;

    IntList items() const;
};

/// The weapon grade, ring and talisman of a boss whose drops follow no ladder.
struct Outfit {
    Int gear = 0;
    Int ringTier = 0;
    Int talismanTier = 0;
};

struct OutfitStage {
    ServerDay gate;
    Outfit outfit;
};

// The lists of the single bosses, which maps 2860 and 4020 show as well.
IntList category14Loot(Outfit outfit);
IntList category23Loot(Outfit outfit);
IntList category28Loot(Int slot, Int tier, Int ringTier, Int gear);

struct Category28Stage {
    ServerDay gate;
    Int tier = 0;
    Int ringTier = 0;
    Int gear = 0;
};

/// Families 44 to 56, among which there is no family 50.
Ids twelveFamilies();

/// The first four slots of one of the twelve families.
IntList oneFamilyLoot(Int family, Int tier);

/// What the bosses of the twelve families' maps show: a piece each of the first five.
IntList mixedFamiliesLoot(Int tier);

}  // namespace workbooks::drops
