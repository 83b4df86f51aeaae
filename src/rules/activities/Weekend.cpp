/*
 * Picks a draw's price, its tab image for the open stage, and its rates for a merge count.
 */
#include "rules/activities/Weekend.h"

namespace rules::activities {

items::ItemAmount drawCost(const WeekendDrawStages& draw, Int drawItemsHeld) {
    // Payment is never mixed: holding one item too few costs the full diamond price.
    if (drawItemsHeld >= draw.x_cost_num) return {draw.x_cost_itemtype, draw.x_cost_num};
    return {items::kDiamonds, draw.x_cost_diamond};
}

const std::string* pageTitle(const WeekendDrawStages& draw, ServerAge age) {
    const std::optional<OpenStage> stage = openStage(draw.calendar, age);
    return stage ? draw.left_page_title.find(stage->key) : nullptr;
}

const RateCategories* ratesShown(const WeekendDrawStages& draw, Int mergeCount) {
    // The last match wins, so this relies on ascending keys: with lists from 4 and 6, merge count
    // 5 shows the first.
    const RateCategories* shown = nullptr;
    for (const auto& [since, rates] : draw.rate_conf) {
        if (since <= mergeCount) shown = &rates;
    }
    return shown;
}

}  // namespace rules::activities
