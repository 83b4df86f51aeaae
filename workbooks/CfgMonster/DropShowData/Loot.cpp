/*
 * Builds item lists for the maps to share, turning grades, tiers or an outfit into item ids. The
 * two ladders look their tiers up in tables by grade and pass them to one helper, which fixes the
 * order of the six items; the other functions get their tiers from the caller.
 */
#include "CfgMonster/DropShowData/Loot.h"

namespace workbooks::drops {
namespace {

IntList ladderList(Int ringTier, Int talismanTier, Int gear, Int last) {
    return {ring(ringTier), talisman(talismanTier), weapon(gear), armour(gear), helmet(gear - 10), last};
}

}  // namespace

IntList ladder(Int grade) {
    // The runs add up to 52, one for each grade from 0 to 51: grades 0 to 2 have ring 1, and the
    // last 23 have ring 9.
    const Steps ringTier{.from = 1, .by = 1, .runs = {3, 3, 3, 3, 3, 4, 4, 6, 23}};
    const Rises talismanTier{
        .from = 5, .by = 1, .at = join({range(3, 15, 4), range(18, 39, 3), range(41, 50, 3)})};
    // Grade 23 keeps the equipment of grade 22, and grade 24 makes up for it.
    const Rises gear{.from = 70, .by = 20, .at = join({range(1, 22), {24, 24, 25}, range(26, 48, 2)})};
    const Rises essenceRank{
        .from = 2, .by = 1, .at = {5, 8, 10, 13, 15, 18, 20, 23, 25, 28, 30, 33, 35, 38, 40}};

    return ladderList(ringTier[grade], talismanTier[grade], gear[grade],
                      grade < 3 ? necklace(gear[grade] - 10) : essence(essenceRank[grade]));
}

IntList upperLadder(Int grade) {
    // Both tables cover 31 grades, 0 to 30, and go on from the end of `ladder`: talisman 21 again,
    // and equipment 830 after 810.
    const Steps talismanTier{.from = 21, .by = 1, .runs = {3, 4, 8, 16}};
    const Steps gear{.from = 830, .by = 20, .runs = {2, 2, 3, 4, 4, 10, 6}};

    return ladderList(9, talismanTier[grade], gear[grade], essence(17));
}

IntList LesserLoot::items() const {
    // Tests whether a rank is present, not its value, so rank 0 would still give an essence.
    const Int last = essenceRank ? essence(*essenceRank) : necklace(gear);
    return {ring(ringTier), talisman(talismanTier), helmet(gear), belt(gear), boots(gear), last};
}

IntList category14Loot(Outfit outfit) {
    // The names bind in the order in which `Outfit` declares its fields. All three are Int, so
    // reordering them there would swap values unnoticed.
    const auto [gear, ringTier, talismanTier] = outfit;
    return {9031010,        9061010,  weapon(gear), armour(gear),
            ring(ringTier), 60037014, 60032006,     talisman(talismanTier)};
}

IntList category23Loot(Outfit outfit) {
    const auto [gear, ringTier, talismanTier] = outfit;
    return {60032101, weapon(gear), armour(gear), helmet(gear - 10), ring(ringTier), talisman(talismanTier)};
}

IntList category28Loot(Int slot, Int tier, Int ringTier, Int gear) {
    return {5050010,      plainPiece(38, slot, tier), plainPiece(39, slot, tier), ring(ringTier),
            weapon(gear), helmet(gear - 10)};
}

Ids twelveFamilies() {
    return join({range(44, 49), range(51, 56)});
}

IntList oneFamilyLoot(Int family, Int tier) {
    return plainPieces(family, range(1, 4), tier);
}

IntList mixedFamiliesLoot(Int tier) {
    return {60351001,
            57020010,
            60120001,
            plainPiece(44, 1, tier),
            plainPiece(45, 2, tier),
            plainPiece(46, 3, tier),
            plainPiece(47, 4, tier),
            plainPiece(48, 2, tier)};
}

}  // namespace workbooks::drops
