#include "rules/merge_activities/BoardGame.h"

#include "handwritten/merge_activities/MergeActivity.h"

namespace workbooks::activities {
namespace {

// Five laps of six prizes and two closing squares. Layer n costs and gives n times as much as the first, and
// of 60012004 n times as much again.
BoardLayer layer(Int n, Int material, Int lastPrize) {
    BoardLayer layer{.cost_num = 10 * n};
    for (const Int lap : range(1, 5)) {
        layer.items.insert(layer.items.end(), {{60017002, n * (lap + 2)},
                                               {60017802, n},
                                               {kBoundDiamonds, n * 100 * lap},
                                               {60012004, n * n * (lap + 2)},
                                               {60060003, n * (lap + 1)},
                                               {material, n * (lap + 1)}});
    }
    layer.items.insert(layer.items.end(), {{kBoundDiamonds, n * 1000}, {lastPrize}});
    return layer;
}

BoardGame stage(Int mergeCount, const Ids& lastPrizes) {
    BoardGame board{.des =
                        fmt::format("活动期间每寻宝一次获得{}积分，消耗积分即可前进，沿途经过的奖励全部归你",
                                    kBoardPointsPerHunt)};
    for (const auto& [n, prize] : keyedFromOne(lastPrizes)) {
        board.item_cfg.add(n, layer(n, mergeMaterial(mergeCount), prize));
    }
    return board;
}

StagedActivity<BoardGame> write() {
    return {{.calendar = onceInWeek(4, {401, 601}),
             .bodies = {{401, stage(4, {60390006, 60390005, 60390713})},
                        {601, stage(6, {60750013, 60306042, 60750015})}}}};
}

const Export kExport{kBoardGame, write};

}  // namespace
}  // namespace workbooks::activities
