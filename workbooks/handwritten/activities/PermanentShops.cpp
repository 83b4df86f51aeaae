/*
 * Writes two activities that share the stage keys 201 to 203 and replay them without a pause once
 * the first run is over. The shop varies its scarcer goods by stage, the gratitude pack its
 * contents.
 */
#include "handwritten/activities/MysteryPools.h"
#include "handwritten/activities/Schedule.h"
#include "rules/activities/Permanent.h"

namespace workbooks::activities {
namespace {

// The stages differ in the two scarcer kinds of the precious pool.
MysteryShop shopStage(Int scarce, Int scarcest) {
    // The weights halve from one kind to the next, so a bundle of the scarcest item weighs a
    // quarter of an equal one of the common items.
    const MysteryPool precious = inThreeSizes(
        200, {{{60032002, 60032003, 60036004, 60036003}, 10000}, {{scarce}, 5000}, {{scarcest}, 2500}});
    const MysteryPool ordinary =
        inThreeSizes(100, {{{60041002, 60042002, 60043002, 60044002}, 10000}, {{60052002, 60292002}, 5000}});
    return mysteryShop({precious, ordinary, inThreeSizes(50, {{{60021031, 60161001, 60036802}, 10000}})});
}

Permanent<MysteryShop> permanentMysteryShop() {
    // The three stages take weeks 6 to 8, which end on day 56, so the cycle starts on day 57.
    const Ids keys = range(201, 203);
    return {.stages = {.x_cfg = {{201, shopStage(60055001, 60120001)},
                                 {202, shopStage(60055002, 60120002)},
                                 {203, shopStage(60055003, 60120003)}},
                       .calendar = {.x_stage_cfg = weekByWeek({{keys, 6}}),
                                    .x_round_cfg = Cycles{{2, withoutRest(57, 7, keys)}}}}};
}

std::vector<CountMilestone> feedbackRound(Int lastBox) {
    // Asked for multiples of ten alone: 10 to 60 give 60351002, 70 to 90 give 60351003 and 100
    // gives the last box.
    const Since boxOfTens{{10, 60351002}, {70, 60351003}, {100, lastBox}};
    const Since second{{1, 3}, {3, 5}, {5, 8}, {10, 10}, {15, 20}};
    const Since third{{1, 5}, {10, 10}};

    std::vector<CountMilestone> round;
    // The targets are 1 and 3, then steps of five up to 100, 22 milestones in all.
    for (const auto [step, packs] : numbered(join({{1, 3}, range(5, 100, 5)}))) {
        const Int box = packs % 10 == 0 ? boxOfTens[packs] : 60351001;
        round.push_back({packs, step + 1, {{box}, {60017003, second[packs]}, {60120051, third[packs]}}});
    }
    return round;
}

// The price is 60 percent of 4500, that is 2700, and ten packs cost nine times that, 24300. The
// same goods fill three entries, and the two rounds differ in their final box.
GratitudePack packStage(Reward goods) {
    const Int listPrice = 4500;
    const Int price = (listPrice * 0.6_r).rounded();
    return {.jump_id = 106000002,
            .gift_pack = {.req_diamond = price,
                          .price_diamond = listPrice,
                          .req_diamond_10 = 9 * price,
                          .items = Rewards(3, goods)},
            .award_cfg = {{1, feedbackRound(60017301)}, {2, feedbackRound(60017303)}}};
}

Permanent<GratitudePack> gratitudePack() {
    // Three blocks of five days from day 31 end on day 45, and the cycle follows on day 46.
    const Ids keys = range(201, 203);
    return {.stages = {.x_cfg = {{201, packStage({60120031, 15})},
                                 {202, packStage({60052002, 15})},
                                 {203, packStage({60036802, 30})}},
                       .calendar = {.x_stage_cfg = fiveDayBlocks(keys, 31),
                                    .x_round_cfg = Cycles{{2, withoutRest(46, 5, keys)}}}}};
}

const Export kExports[]{{kPermanentMysteryShop, permanentMysteryShop}, {kGratitudePack, gratitudePack}};

}  // namespace
}  // namespace workbooks::activities
