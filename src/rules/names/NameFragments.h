#pragma once

#include <optional>

#include "rules/common/Sex.h"

// The leading parts of random character names, a list for each sex.
namespace rules::names {

struct MaleFragment {
    Int id = 0;
    Text adjectivenamelist_man;

    TABLE_RECORD(MaleFragment, id, adjectivenamelist_man);
};

struct FemaleFragment {
    Int id = 0;
    Text adjectivenamelist_woman;

    TABLE_RECORD(FemaleFragment, id, adjectivenamelist_woman);
};

inline constexpr table::OneLevel<MaleFragment> AdjectivenamelistManData{"AdjectivenamelistManData", "CfgName",
                                                                        &MaleFragment::id};
inline constexpr table::OneLevel<FemaleFragment> AdjectivenamelistWomanData{"AdjectivenamelistWomanData",
                                                                            "CfgName", &FemaleFragment::id};

/// One fragment of the list for `sex`, each as likely as any other. None if that list is empty; a draw
/// outside the list throws.
std::optional<Text> randomFragment(const Tables& tables, Sex sex, const RandomSource& random);

}  // namespace rules::names
