/*
 * Turns each skin of the catalogue into a ladder of levels, then adjusts single skins by their
 * type. The ladders hold what the catalogue says, and the later edits add lifetimes, skills and
 * parameters or replace values. The edits work on ladders already in the sheet, so they must stay
 * after the first loop.
 */
#include "CfgHorse/SkinCatalogue.h"
#include "common/ByLevel.h"
#include "common/Workbook.h"
#include "rules/skins/Skins.h"

namespace workbooks {
namespace {

using namespace rules::skins;

// Converts without loss to 1209600 seconds.
constexpr std::chrono::seconds kThroneLifetime = std::chrono::days(14);

// Cards by level: 1 up to level 10, 2 up to 20, 3 up to 25, and 4 from level 26.
const Since<> kCardBand{{1, 1}, {11, 2}, {21, 3}, {26, 4}};

std::vector<SkinLevel> ladderOf(const CatalogueSkin& skin) {
    std::vector<SkinLevel> ladder;
    // The step starts at 0, so level 1 gets firstSet itself and level 3 gets firstSet + 2.
    for (const auto [step, level] : numbered(1, skin.levels)) {
        ladder.push_back({.level = level,
                          .name = skin.name,
                          .look = skin.look,
                          .req_item = skin.card,
                          .req_item_nums = skin.card == 0 ? 0 : kCardBand[level],
                          .is_hide = skin.hidden,
                          .attribute_id = skin.firstSet + step,
                          .explain = "活动",
                          .explain_color = skin.color,
                          .showWing = skin.wings});
    }
    return ladder;
}

void grantSkill(std::vector<SkinLevel>& ladder, Int skillType) {
    for (SkinLevel& skin : ladder) {
        skin.magic_type = skillType;
        skin.magic_level = skin.level;
    }
}

void write(GroupSheet<SkinLevel>& sheet) {
    for (const CatalogueSkin& skin : skinCatalogue()) sheet.add(skin.type, ladderOf(skin));

    // Index 0 is level 1, the only level that receives the lifetime.
    for (const Int throne : {125, 127, 128, 129}) sheet.edit(throne)[0].seconds = kThroneLifetime.count();

    grantSkill(sheet.edit(107), 87050);
    grantSkill(sheet.edit(123), 95001);

    const auto parameter = ByLevel::climbing(1000, {{500, 9}, {50, 20}});
    for (SkinLevel& skin : sheet.edit(103)) skin.params = {parameter[skin.level]};

    // Skin 107 has the band in its hide flag, and asks for one card throughout.
    for (SkinLevel& skin : sheet.edit(107)) {
        skin.is_hide = kCardBand[skin.level];
        skin.req_item_nums = 1;
    }

    for (const Int type : {103, 107, 306}) {
        for (SkinLevel& skin : sheet.edit(type)) {
            // Clears the field for the levels above 10, which is not the same as setting it to
            // false.
            if (skin.level > 10) skin.showWing.reset();
        }
    }
}

const Export kExport{HorseSkinData, write};

}  // namespace
}  // namespace workbooks
