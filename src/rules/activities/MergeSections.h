#pragma once

#include <string>

#include "rules/items/Items.h"

// The sections of the first week after the fifth and the sixth merge.
namespace rules::activities {

/// Shows the treasure hunt's prizes while their chances are raised, and a model wearing two of them.
struct DoubleHunt {
    std::string bg_path;
    std::string des;
    IntList itemtypes;
    IntList itemnums;
    Int body_item = 0;
    Int weapen_item = 0;
    double role_scale = 0;
    Int role_offx = 0;
    Int role_offy = 0;

    TABLE_RECORD(DoubleHunt, bg_path, des, itemtypes, itemnums, body_item, weapen_item, role_scale, role_offx,
                 role_offy);
};

/// "HH" and "hh" are the guild's card, "GR" and "gr" the personal one.
struct MergeRename {
    std::string des;
    Int req_HH_Price = 0;
    Int req_GR_Price = 0;
    Int _hhItem_type = 0;
    Int _grItem_type = 0;

    TABLE_RECORD(MergeRename, des, req_HH_Price, req_GR_Price, _hhItem_type, _grItem_type);
};

enum class Renamed { Guild, Player };

struct RenameCard {
    Int item = 0;
    Int diamonds = 0;

    bool operator==(const RenameCard&) const = default;
};

inline RenameCard renameCard(const MergeRename& rename, Renamed who) {
    return who == Renamed::Guild ? RenameCard{rename._hhItem_type, rename.req_HH_Price}
                                 : RenameCard{rename._grItem_type, rename.req_GR_Price};
}

/// Shows the contest's prizes.
struct MergeContest {
    IntList prize_item;
    IntList prize_num;
    std::string bg;

    TABLE_RECORD(MergeContest, prize_item, prize_num, bg);
};

}  // namespace rules::activities
