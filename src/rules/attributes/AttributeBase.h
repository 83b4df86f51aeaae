/*
 * Holds a character's attributes as one flat record of integers, each 0 until something sets it,
 * and names the table constant for such records. The struct does no calculation and checks no
 * ranges. Each member appears twice, as a declaration and in the TABLE_RECORD list, and the two
 * have to change together.
 */
#pragma once

#include "rules/common/Types.h"

namespace rules::attributes {

/// A character's attributes by name.
struct AttributeBase {
    Int id = 0;
    Int max_hp = 0, max_mp = 0, max_sp = 0;
    // Attack comes in three pairs of a minimum and a maximum, and defence, on the next line, in
    // two. The ends of a pair are independent members: changing one leaves the other as it was.
    Int atk_min = 0, atk_max = 0, matk_min = 0, matk_max = 0, datk_min = 0, datk_max = 0;
    Int def_min = 0, def_max = 0, mdef_min = 0, mdef_max = 0;
    Int hit = 0, flee = 0, move_speed = 0, hp_recover = 0, mp_recover = 0, maxhp_percent = 0,
        maxmp_percen = 0;
    Int critical = 0, critical_damage = 0, mon_critical = 0, mon_critical_damage = 0, tenacity = 0;
    Int curse = 0, lucky = 0, holy_atk = 0, boss_holy_atk = 0, sp_reduce = 0, boss_damage_derate = 0;
    Int damage_derate_percent = 0, damage_deepen = 0;
    Int pk_damage_derate_percent = 0, pk_damage_deepen_percent = 0, boss_damage_deepen_percent = 0;
    Int ys_deepen = 0, heart_beat_prob = 0, ys_derate = 0, heart_def_prof = 0;
    Int deadly_percent = 0, deadly_def_percent = 0, deadly_atk = 0;
    Int sp_attk = 0, block = 0, block_def = 0, rift_damage = 0, rift_percent = 0, rift_def = 0;

    // The names repeat the exact spelling of the declarations, maxmp_percen included. A member
    // declared above but left out here would be no field of the record.
    TABLE_RECORD(AttributeBase, id, max_hp, max_mp, max_sp, atk_min, atk_max, matk_min, matk_max, datk_min,
                 datk_max, def_min, def_max, mdef_min, mdef_max, hit, flee, move_speed, hp_recover,
                 mp_recover, maxhp_percent, maxmp_percen, critical, critical_damage, mon_critical,
                 mon_critical_damage, tenacity, curse, lucky, holy_atk, boss_holy_atk, sp_reduce,
                 boss_damage_derate, damage_derate_percent, damage_deepen, pk_damage_derate_percent,
                 pk_damage_deepen_percent, boss_damage_deepen_percent, ys_deepen, heart_beat_prob, ys_derate,
                 heart_def_prof, deadly_percent, deadly_def_percent, deadly_atk, sp_attk, block, block_def,
                 rift_damage, rift_percent, rift_def);
};

/// The template that a character's attributes start from: all of them 0.
inline constexpr table::HandWritten<AttributeBase> AttributeBaseData{"AttributeBaseData"};

}  // namespace rules::attributes
