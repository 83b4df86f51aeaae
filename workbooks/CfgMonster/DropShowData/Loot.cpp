#include "CfgMonster/DropShowData/Loot.h"

namespace workbooks::drops {

IntList ladder(Int grade) {
    const Steps ringTier{.from = 1, .by = 1, .runs = {3, 3, 3, 3, 3, 4, 4, 4}};
    const Steps talismanTier{.from = 5, .by = 1, .runs = {3, 4, 4, 4, 3, 3, 3, 3}};
    const Rises essenceRank{.from = 2, .by = 1, .at = {5, 8, 10, 13, 15, 18, 20, 23, 25}};
    const Int gear = 70 + 20 * (grade == 23 ? 22 : grade);  // Grade 23 keeps the equipment of grade 22.

    return {ring(ringTier[grade]), talisman(talismanTier[grade]),
            weapon(gear),          armour(gear),
            helmet(gear - 10),     grade < 3 ? necklace(gear - 10) : essence(essenceRank[grade])};
}

}  // namespace workbooks::drops
