/*
 * Picks the name list for a sex and draws one entry from it, with one template serving both tables
 * although their row types and text fields differ.
 */
#include "rules/names/NameFragments.h"

#include <stdexcept>

namespace rules::names {
namespace {

template <class Fragment>
std::optional<Text> draw(const Rows<Fragment>& list, Text Fragment::*text, const RandomSource& random) {
    // Returns before the random source is asked to choose among zero entries.
    if (list.empty()) return std::nullopt;
    const Int index = random(std::ssize(list));
    if (index < 0 || index >= std::ssize(list)) {
        throw std::out_of_range("a random source drew past a name list");
    }
    return list[index].*text;
}

}  // namespace

std::optional<Text> randomFragment(const Tables& tables, Sex sex, const RandomSource& random) {
    if (sex == Sex::Male) {
        return draw(tables[AdjectivenamelistManData], &MaleFragment::adjectivenamelist_man, random);
    }
    return draw(tables[AdjectivenamelistWomanData], &FemaleFragment::adjectivenamelist_woman, random);
}

}  // namespace rules::names
