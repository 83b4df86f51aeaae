/*
 * Answers what is on sale, whether the diamonds suffice and how prices and pictures are shown. The
 * rush offers are first picked by the day of the open stage, then looked up by number, while pool
 * goods are looked up by position. Both lookups end in the same price check.
 */
#include "rules/merge_activities/Sales.h"

#include <algorithm>

#include "rules/text/Images.h"

namespace rules::merge_activities {
namespace {

// Takes the result of a lookup directly, null included, and fits any type with a req_diamond.
template <class Offer>
std::optional<Refusal> priceRefusal(const Offer* offer, Int diamonds) {
    if (!offer) return Refusal::NoSuchOffer;
    if (diamonds < offer->req_diamond) return Refusal::CannotAfford;
    return std::nullopt;
}

}  // namespace

const RushOffers* offersOfTheDay(const Stages<RushBuy>& stages, ServerAge age) {
    const auto open = openDayOf(stages, age);
    // Also null when the open stage lists no offers for this day.
    return open ? open->body->days.find(open->day) : nullptr;
}

std::optional<Int> formerPrice(const RushOffer& offer) {
    return offer.old_price > 0 ? std::optional(offer.old_price) : std::nullopt;
}

std::optional<Refusal> offerRefusal(const RushOffers& offers, Int number, Int diamonds) {
    return priceRefusal(offers.find(number), diamonds);
}

std::optional<Refusal> offerRefusal(const SalePool& pool, Int position, Int diamonds) {
    return priceRefusal(atPosition(pool, position), diamonds);
}

std::optional<std::string> discountLabel(const SaleGoods& goods) {
    std::optional<std::string> label = goods.discount;
    // Changes a copy, so the goods keep the table's spelling.
    if (label) std::replace(label->begin(), label->end(), 'x', '.');
    return label;
}

std::vector<Int> spendingPrizesDue(const FlashSale& sale, Int diamondsSpent, const IdSet& claimed) {
    // The milestones are keyed, so the result holds their keys rather than list positions.
    return activities::milestonesDue(sale.extra_prize, &SpendingMilestone::req_cost_diamond, diamondsSpent,
                                     claimed);
}

std::vector<PackImages> packImages(const SpecialGiftPacks& packs) {
    std::vector<PackImages> images;
    for (const std::string& picture : packs.topIconPath) {
        // The images gathered so far give the position: none yet means key 1. The lookup must
        // therefore come before the push. A pack without a title still gets its entry.
        const std::string* title = packs.imgName.find(std::ssize(images) + 1);
        images.push_back({text::imagePath(picture), title ? text::imagePath(*title) : std::nullopt});
    }
    return images;
}

}  // namespace rules::merge_activities
