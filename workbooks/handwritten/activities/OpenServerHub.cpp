/*
 * Writes the opening hub: a two-stage set of growth targets beside three sections for gift packs,
 * a recharge notice and an item display. Small builders make the targets and packs, and write()
 * puts the parts together.
 */
#include "common/Pieces.h"
#include "handwritten/activities/Sections.h"
#include "rules/text/Effects.h"

namespace workbooks::activities {
namespace {

// The value and the text are passed separately, so a changed requirement must be changed in both.
Target target(TargetKind kind, Int value, Int jumpId, std::string_view icon, std::string text) {
    return {.req_type = kind,
            .req_value = value,
            .jump_id = jumpId,
            .icon = fmt::format("ui/jpg/tjhl/tjhl_{}.png", icon),
            .str = std::move(text)};
}

// req_value holds the rank to reach and req_value1 the skill it applies to. Skill 1 jumps to
// 7000002.
Target uniqueSkill(Int skill) {
    Target grade = target(TargetKind::UniqueSkill, 6, 7000001 + skill, fmt::format("skill_{}", skill),
                          fmt::format("主角第{}绝学达到6阶", skill));
    grade.req_value1 = skill;
    return grade;
}

// The first stage is open on days 2 to 4 and the second on days 5 to 7, so they follow each other
// without a gap.
GiftsFromHeaven heavenStages() {
    const Target wings = target(TargetKind::Wings, 6, 6000002, "wing", "主角翅膀达到6阶");
    const Target mount = target(TargetKind::Mount, 6, 6000003, "horse", "主角坐骑达到6阶");
    const Target soulStones =
        target(TargetKind::SoulStones, 270, 5000018, "stone", "主角魂石总等级达到270级");
    return {{1,
             {.open_day = {2, 4},
              .effectId = text::lookEffect(30058),
              .bigAward = {60340004},
              .target = {wings, uniqueSkill(1), uniqueSkill(3)}}},
            {2,
             {.open_day = {5, 7},
              .effectId = text::lookEffect(40055),
              .bigAward = {60320006},
              .target = {mount, uniqueSkill(2), soulStones}}}};
}

// The order of the list decides the numbers of the packs, from 1 to 7, and with them the images.
GiftPacks giftPacks() {
    // clang-format off
    const std::vector<GiftPack> list{
        {.kfbm = true, .req_diamond = 3888,  .award = {{60161001, 200}, {60035001, 200}, {60011981, 1500000}}},
        {.req_diamond = 3888,                .award = {{60021031, 200}, {60035001, 200}, {60011981, 1500000}}},
        {.req_diamond = 5888,  .req_vip = 1, .award = {{60042002, 100}, {60014004, 10},  {60011981, 2000000}}},
        {.req_diamond = 5888,  .req_vip = 1, .award = {{60041002, 100}, {60014004, 10},  {60011981, 2000000}}},
        {.req_diamond = 8888,  .req_vip = 2, .award = {{60043002, 150}, {60012005, 5},   {60011981, 3000000}}},
        {.req_diamond = 8888,  .req_vip = 3, .award = {{60100002, 150}, {60012005, 5},   {60011981, 3000000}}},
        {.req_diamond = 12888, .req_vip = 4, .award = {{60017003, 30},  {60014006, 3},   {60011981, 5000000}}},
    };
    // clang-format on
    GiftPacks packs;
    for (const auto [step, number] : numbered(1, std::ssize(list))) {
        // The index is set on the entry that add() returns, since the list itself is const.
        packs.awardConf.add(number, list[step]).index = number;
        // The icons are a plain list in pack order, while the title images are keyed by pack
        // number.
        packs.topIconPath.push_back(fmt::format("kflb_s_{}.png", number));
        packs.imgName.add(number, fmt::format("kflb_title_{}.png", number));
    }
    return packs;
}

Hub write() {
    const PanelTexts buyOneGetOne{.title = "买一送一",
                                  .des = "活动期间充值指定档位，即可额外获赠对应的超值礼盒"};
    // The display needs one count per item, so the second list is sized from this one. Its
    // parentheses matter: with braces it would hold two numbers, the size and 1.
    const Ids shown = join({{11031010}, plainPieces(98, range(1, 5), 8), {1011290, 4010040, 8054080}});
    return {.gifts = heavenStages(),
            .sections = {{1, {{.new_index = 1}, giftPacks()}},
                         {2, {{.new_index = 2}, buyOneGetOne}},
                         {30, {{.new_index = 10}, ItemDisplay{shown, Ids(shown.size(), 1)}}}}};
}

const Export kExport{kOpenServerHub, write};

}  // namespace
}  // namespace workbooks::activities
