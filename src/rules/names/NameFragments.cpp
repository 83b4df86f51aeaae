#include "rules/names/NameFragments.h"

namespace rules::names {
namespace {

template <class Fragment>
std::optional<Text> draw(const Rows<Fragment>& list, Text Fragment::*text, const RandomSource& random) {
    if (list.empty()) return std::nullopt;
    return list[random(std::ssize(list))].*text;
}

}  // namespace

std::optional<Text> randomFragment(const Tables& tables, Sex sex, const RandomSource& random) {
    if (sex == Sex::Male) {
        return draw(tables[AdjectivenamelistManData], &MaleFragment::adjectivenamelist_man, random);
    }
    return draw(tables[AdjectivenamelistWomanData], &FemaleFragment::adjectivenamelist_woman, random);
}

}  // namespace rules::names
