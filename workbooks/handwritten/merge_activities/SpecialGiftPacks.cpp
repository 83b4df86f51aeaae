/*
 * Builds the list of gift packs on show, as icons and title images, for the stages of merge counts
 * three to six. The calendar is made first and the bodies are derived from it through stage.
 * Starting from the packs of the third merge, stage adds at the head and cuts at the tail, so the
 * order of the list decides which packs stay.
 */
#include "handwritten/merge_activities/MergeActivity.h"
#include "rules/merge_activities/Sales.h"

namespace workbooks::activities {
namespace {

struct Pack {
    std::string picture;
    std::string title;
};

// Both numbers are plain integers, so swapping them compiles and yields the wrong images. Picture
// 16 and title 29 give hflb_s_16.png and kflb_title_29.png, each passed through mergeImage.
Pack numberedPack(Int picture, Int title) {
    return {mergeImage(fmt::format("hflb_s_{}.png", picture)),
            mergeImage(fmt::format("kflb_title_{}.png", title))};
}

std::vector<Pack> thirdMergePacks() {
    // Entries spelled out by hand have a name that is not passed through mergeImage or does not
    // follow the numbered pattern. The last ones are the first to be withdrawn.
    return {numberedPack(16, 29),
            {"hflb_s_6.png", "hflb_title_7.png"},
            numberedPack(10, 22),
            numberedPack(9, 21),
            numberedPack(8, 20),
            numberedPack(12, 23),
            numberedPack(11, 24),
            numberedPack(13, 25),
            numberedPack(17, 30),
            numberedPack(18, 31),
            numberedPack(19, 32),
            {"hflb_s_7.png", mergeImage("kflb_title_28.png")},
            numberedPack(20, 33),
            {"czlb_s_1.png", "kflb_title_12.png"},
            {"czlb_s_2.png", "kflb_title_14.png"},
            numberedPack(15, 27),
            numberedPack(21, 34)};
}

// Every later merge puts a new pack at the head, and each further stage of a merge count withdraws the last.
SpecialGiftPacks stage(Int key) {
    const Keyed<Pack> newPacks{
        {4, numberedPack(22, 35)}, {5, numberedPack(23, 36)}, {6, numberedPack(24, 37)}};
    std::vector<Pack> packs = thirdMergePacks();
    for (const auto& [mergeCount, pack] : newPacks) {
        // Packs go in by rising merge count, so the newest ends up first: at six merges the head
        // reads 24, 23, 22.
        if (mergeCount <= mergeCountOf(key)) packs.insert(packs.begin(), pack);
    }
    // The first stage of a merge count keeps the whole list. Stage 603 has 17 + 3 = 20 packs and
    // loses two, leaving 18.
    packs.resize(packs.size() - (stageNumberOf(key) - 1));

    SpecialGiftPacks body;
    // Icons are a plain list and titles are keyed from one. Filling both in one pass keeps the nth
    // icon with title n.
    for (const auto& [number, pack] : keyedFromOne(packs)) {
        body.topIconPath.push_back(pack.picture);
        body.imgName.add(number, pack.title);
    }
    return body;
}

StagedActivity<SpecialGiftPacks> write() {
    const Calendar calendar{
        // Stage 602 lasts one week where its twins last four.
        // clang-format off
        .x_stage_cfg = wholeWeeks({{301, 8, kToEnd},
                                   {401, 1, 4}, {402, 5, 8}, {403, 9, kToEnd},
                                   {501, 1, 4}, {502, 5, 8}, {503, 9, kToEnd},
                                   {601, 1, 4}, {602, 5},    {603, 9, kToEnd}}),
        // clang-format on
        .x_round_cfg = Cycles{},
        .sortfunc =
            sortWeights({{{52, 53}, 1}, {{36, 61}, 2}, {join({{44}, range(47, 49), range(65, 69)}), 3}})};
    return {{calendar, bodiesOf(calendar, stage)}};
}

const Export kExport{kSpecialGiftPacks, write};

}  // namespace
}  // namespace workbooks::activities
