#pragma once

#include <chrono>
#include <vector>

#include "rules/attributes/AttributeSet.h"
#include "rules/items/Items.h"
#include "rules/skills/Skills.h"

namespace rules::skins {

/// One level of a skin on which a character rides or flies.
struct SkinLevel {
    Int type = 0;
    Int level = 0;
    Text name;
    /// The skin's appearance, which several types may share.
    Int look = 0;
    /// The skin card, and how many of it this level asks for.
    Int req_item = 0;
    Int req_item_nums = 0;
    Int is_hide = 0;
    Int attribute_id = 0;
    IntList params;
    /// The lifetime; 0 for a permanent skin.
    Int seconds = 0;
    Int magic_type = skills::kNoSkill;
    Int magic_level = 0;
    /// Where the skin comes from, and the index of the colour in which that is shown.
    Text explain;
    Int explain_color = 0;
    Int page = 0;
    Text page_name;
    Text des;
    Text icon;
    std::optional<Int> showWing;

    TABLE_RECORD(SkinLevel, type, level, name, look, req_item, req_item_nums, is_hide, attribute_id, params,
                 seconds, magic_type, magic_level, explain, explain_color, page, page_name, des, icon,
                 showWing);
};

/// A ladder for each skin type.
inline constexpr table::TwoLevels<SkinLevel> HorseSkinData{"HorseSkinData", "CfgHorse", &SkinLevel::type};

/// The hundreds of a skin type.
enum class SkinKind : Int { Mount = 1, FlyingSword = 3 };

std::optional<SkinKind> kindOf(const SkinLevel& skin);

/// Skin types, ascending.
std::vector<Int> typesOfKind(const Groups<SkinLevel>& skins, SkinKind kind);
std::vector<Int> typesWithLook(const Groups<SkinLevel>& skins, Int look);

/// The cards that activate the skin at level 1, or that raise it to a later level.
std::optional<items::ItemAmount> costOf(const SkinLevel& skin);

std::optional<attributes::AttributeSet> bonusOf(const Tables& tables, const SkinLevel& skin,
                                                Profession profession);
std::optional<skills::Skill> grantedSkill(const Tables& tables, const SkinLevel& skin);

/// None for a permanent skin.
std::optional<std::chrono::seconds> lifetimeOf(const SkinLevel& skin);

/// Any value but 0 hides.
bool isHidden(const SkinLevel& skin);

/// Only a written 0 takes the wings away; with an empty cell they show.
bool showsWings(const SkinLevel& skin);

}  // namespace rules::skins
