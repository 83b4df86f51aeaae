/*
 * Sorts skin types by kind and by look, and reads from a single skin level its cost, bonus, skill,
 * lifetime and display switches. The type lists come from one shared filter, while items,
 * attributes and skills are resolved by their own modules.
 */
#include "rules/skins/Skins.h"

#include "rules/attributes/AttributeTables.h"

namespace rules::skins {
namespace {

/// The types whose first level passes `test`.
template <class Test>
std::vector<Int> typesWhere(const Groups<SkinLevel>& skins, Test test) {
    std::vector<Int> types;
    for (const Group<SkinLevel> ladder : skins) {
        // The first row speaks for the whole type, so a different look at a later level does not
        // count.
        if (test(ladder[0])) types.push_back(ladder.key());
    }
    return types;
}

}  // namespace

std::optional<SkinKind> kindOf(const SkinLevel& skin) {
    // Integer division keeps the hundreds: 305 gives 3, a `FlyingSword`, while 205 gives 2 and has
    // no kind. The enum can hold such a 2, hence the check below.
    const SkinKind kind{skin.type / 100};
    if (kind != SkinKind::Mount && kind != SkinKind::FlyingSword) return std::nullopt;
    return kind;
}

std::vector<Int> typesOfKind(const Groups<SkinLevel>& skins, SkinKind kind) {
    return typesWhere(skins, [&](const SkinLevel& skin) { return kindOf(skin) == kind; });
}

std::vector<Int> typesWithLook(const Groups<SkinLevel>& skins, Int look) {
    return typesWhere(skins, [&](const SkinLevel& skin) { return skin.look == look; });
}

std::optional<items::ItemAmount> costOf(const SkinLevel& skin) {
    return items::singleItem(skin.req_item, skin.req_item_nums);
}

std::optional<attributes::AttributeSet> bonusOf(const Tables& tables, const SkinLevel& skin,
                                                Profession profession) {
    return attributes::resolveAttributeSet(tables, skin.attribute_id, profession);
}

std::optional<skills::Skill> grantedSkill(const Tables& tables, const SkinLevel& skin) {
    return skills::findSkill(tables, skin.magic_type, skin.magic_level);
}

std::optional<std::chrono::seconds> lifetimeOf(const SkinLevel& skin) {
    // A negative number counts as permanent too.
    if (skin.seconds <= 0) return std::nullopt;
    return std::chrono::seconds(skin.seconds);
}

bool isHidden(const SkinLevel& skin) {
    return skin.is_hide != 0;
}

bool showsWings(const SkinLevel& skin) {
    // An empty optional compares unequal to 0, which is what keeps the wings for an empty cell.
    return skin.showWing != 0;
}

}  // namespace rules::skins
