#include "rules/activities/Configurations.h"

#include "rules/activities/Bundle.h"
#include "rules/activities/FiveDayActivities.h"
#include "rules/activities/Permanent.h"
#include "rules/activities/SubActivities.h"
#include "rules/activities/Weekend.h"
#include "rules/draws/DisplayDraw.h"

namespace rules::activities {
namespace {

constexpr Configuration bundle(const BundleTable& table) {
    return {table.name, Layout::WeekBundle, &table};
}

constexpr Configuration kConfigurations[] = {
    // The open-server activity and those that run beside it.
    {kOpenServerHub.name, Layout::Hub, &kOpenWeek1},
    {kHuntCarnival.name, Layout::SubActivity},
    {kDirectPurchase.name, Layout::SubActivity},
    {kSpecialPurchase.name, Layout::SubActivity},
    {kBuyOneGetOne.name, Layout::SubActivity},
    {kLimitedSale.name},
    {kMonsterHunter.name},
    {kLuckyWheel.name},
    {kTrialChallenge.name},
    {kLuckyGrandPrize.name},
    {kWeekendDraw.name},
    {kPermanentRecharge.name},
    {kPermanentMysteryShop.name},
    {kGratitudePack.name},
    {kCelebrationWheel.name},
    {kTokenExchange.name},

    // The week bundles.
    bundle(kOpenWeek2),
    bundle(kOpenWeek3),
    bundle(kOpenWeek4),
    bundle(kMerge1Week1),
    bundle(kMerge1Week2),
    bundle(kMerge1Week3),
    bundle(kMerge1Week4),
    bundle(kMerge1Week5),
    bundle(kMerge2Week1),
    bundle(kMerge2Week2),
    bundle(kMerge2Week3),
    bundle(kMerge2Week4),
    bundle(kMerge2Week5),
    bundle(kMerge3Week1),
    bundle(kMerge3Week2),
    bundle(kMerge3Week3),
    bundle(kMerge3Week4),
    bundle(kMerge3Week5),
    bundle(kMerge4Week1),
    bundle(kMerge5Week1),
    bundle(kMerge6Week1),

    // The paid draws.
    {draws::kSevenStarBlessing.name},

    // The other activities of the merge weeks.
};

}  // namespace

std::span<const Configuration> configurations() {
    return kConfigurations;
}

}  // namespace rules::activities
