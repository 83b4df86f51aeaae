/*
 * Builds the drop lists of maps 718 and 2002, which change as the server passes the gates in the
 * stage tables. Each table row becomes one variant through addVariants and a lambda that turns the
 * row into a list. Map 718 is filled first and copied to map 2002, which then gets a boss of its
 * own, serial 500.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

/// The three bosses show the same items, each under its own description.
void addMap718(DropSheet& sheet) {
    struct Stage {
        ServerDay gate;
        Outfit outfit;
        Ids descriptions;
    };
    // clang-format off
    const std::vector<Stage> stages{
        {{0,  1}, {630,  8, 13}, {522, 523, 524}},
        {{0, 20}, {630,  8, 13}, {544, 523, 548}},
        {{1,  1}, {630,  8, 13}, {545, 547, 548}},
        {{2,  1}, {710, 10, 16}, {546, 547, 548}},
        {{3,  1}, {770, 11, 19}, {546, 547, 548}},
        {{4,  1}, {810, 11, 21}, {546, 547, 548}},
        {{5,  1}, {830, 12, 22}, {546, 547, 548}},
        {{6,  1}, {870, 12, 24}, {546, 547, 548}},
    };
    // clang-format on
    for (const Numbered boss : numbered({200, 300, 400})) {
        sheet.addVariants(718, {boss.id}, stages, [&](const Stage& stage) -> DropShow {
            // The boss's step, counted from 0, picks its description, so every row needs three. At
            // gate {0, 20} serials 200 and 400 move on to 544 and 548, while serial 300 stays on
            // 523 until {1, 1}.
            return {.desc_type = stage.descriptions[boss.step],
                    .drop_show_item = category14Loot(stage.outfit),
                    .drop_rate = 0};
        });
    }
}

void addFourthBossOfMap2002(DropSheet& sheet) {
    struct Stage {
        ServerDay gate;
        Outfit outfit;
        Int description;
    };
    // clang-format off
    const std::vector<Stage> stages{
        {{0,  1}, {670,  9, 14}, 536},
        {{0, 20}, {670,  9, 14}, 549},
        {{1,  1}, {670,  9, 14}, 550},
        {{1, 22}, {690, 10, 16}, 551},
        {{2,  1}, {750, 10, 18}, 551},
        {{3,  1}, {810, 11, 21}, 551},
        {{4,  1}, {850, 12, 23}, 551},
        {{5,  1}, {890, 12, 25}, 551},
        {{6,  1}, {930, 12, 27}, 551},
    };
    // clang-format on
    sheet.addVariants(2002, {500}, stages, [](const Stage& stage) -> DropShow {
        const auto [gear, ringTier, talismanTier] = stage.outfit;
        // Item 60053002 goes in after the ring from the second merge on, so the list grows from
        // eight items to nine and the last three move back a place.
        return {.desc_type = stage.description,
                .drop_show_item = join({{9031010, weapon(gear), armour(gear), 60032103, ring(ringTier)},
                                        stage.gate.mergeCount >= 2 ? Ids{60053002} : Ids{},
                                        {60037014, 60032006, talisman(talismanTier)}}),
                .drop_rate = 0};
    });
}

}  // namespace

void addCategory14(DropSheet& sheet) {
    addMap718(sheet);
    // This needs map 718 already filled, since its bosses are what map 2002 receives.
    sheet.repeatMap(718, 2002);
    addFourthBossOfMap2002(sheet);
}

}  // namespace workbooks::drops
