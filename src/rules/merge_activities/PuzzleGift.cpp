/*
 * Checks whether a bag can pay for a numbered prize, lists what that prize holds, and fills the
 * progress lines shown beside the prizes.
 */
#include "rules/merge_activities/PuzzleGift.h"

#include "rules/common/Counts.h"
#include "rules/text/RichText.h"

namespace rules::merge_activities {

std::optional<Refusal> redeemRefusal(const PuzzleGift& gift, Int number, const Keyed<Int>& bag) {
    const PuzzlePrize* prize = gift.award_show.find(number);
    if (!prize) return Refusal::NoSuchOffer;
    // An unknown number has already been refused, so the prize can be read here. Holding exactly
    // the cost is enough.
    if (countOf(bag, prize->cost_items.itemtype) < prize->cost_items.num) return Refusal::CannotAfford;
    return std::nullopt;
}

Rewards contentsOf(const PuzzlePrize& prize) {
    // Works on a copy, so the table's own list stays without the headline.
    Rewards contents = prize.items2;
    contents.insert(contents.begin(), prize.items);
    return contents;
}

std::vector<std::string> progressLines(const PuzzleGift& gift, Int pointsUsedToday) {
    std::vector<std::string> lines;
    for (const std::string& line : gift.req) lines.push_back(text::fillPlaceholders(line, pointsUsedToday));
    return lines;
}

}  // namespace rules::merge_activities
