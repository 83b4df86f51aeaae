/*
 * Expands a short table of tiers into the full list of grades, numbered straight through, and
 * composes the names of the top places.
 */
#include "CfgArena/Grades.h"

#include "common/Numerals.h"

namespace workbooks::arena {
namespace {

struct Tier {
    Int number;
    std::string_view name;
    // The prize factors are matched to the grades by position, so a change here shifts the factors
    // of the later rungs.
    Int gradeCount;
    Int color;
};

// clang-format off
constexpr std::array<Tier, 5> kTiers{{
    {.number = 1, .name = "青铜", .gradeCount = 3, .color = 4},
    {.number = 2, .name = "白银", .gradeCount = 3, .color = 3},
    {.number = 3, .name = "黄金", .gradeCount = 4, .color = 3},
    {.number = 4, .name = "钻石", .gradeCount = 5, .color = 3},
    {.number = 5, .name = "王者", .gradeCount = 5, .color = 2},
}};
// clang-format on

}  // namespace

std::vector<Grade> grades() {
    std::vector<Grade> all;
    for (const Tier& tier : kTiers) {
        for (const Int withinTier : range(1, tier.gradeCount)) {
            // The size is read before the grade is appended: the first grade of tier 2 finds three
            // entries and becomes number 4.
            all.push_back({.number = std::ssize(all) + 1,
                           .tier = tier.number,
                           .name = fmt::format("{}{}段", tier.name, withinTier),
                           .color = tier.color});
        }
    }
    return all;
}

std::string topPlaceName(Int place) {
    return fmt::format("至尊{}第{}名", kTiers.back().name, chineseNumeral(place));
}

}  // namespace workbooks::arena
