/*
 * Gathers the activity tables of many headers into one constant array and hands it out as a span.
 * Each entry takes its name from the table's own constant, so the identifier is not written a
 * second time here. The layout tells a reader where to look for the opening days, and the pointer,
 * where there is one, leads to the bundle's sections. Nothing is computed at run time, and the
 * array does not change.
 */
#include "rules/activities/Configurations.h"

#include "rules/activities/Bundle.h"
#include "rules/activities/FiveDayActivities.h"
#include "rules/activities/Permanent.h"
#include "rules/activities/SubActivities.h"
#include "rules/activities/Weekend.h"
#include "rules/draws/CapsuleMachine.h"
#include "rules/draws/DisplayDraw.h"
#include "rules/draws/EternalTreasury.h"
#include "rules/draws/Firecrackers.h"
#include "rules/draws/FishingFestival.h"
#include "rules/draws/GoldenEgg.h"
#include "rules/draws/LotusPond.h"
#include "rules/draws/LuckyPool.h"
#include "rules/draws/PagodaClimb.h"
#include "rules/draws/StepUpDraw.h"
#include "rules/draws/TreasureBox.h"
#include "rules/draws/WishingTree.h"
#include "rules/merge_activities/AncientFire.h"
#include "rules/merge_activities/BoardGame.h"
#include "rules/merge_activities/Carnival.h"
#include "rules/merge_activities/PuzzleGift.h"
#include "rules/merge_activities/RedPackets.h"
#include "rules/merge_activities/Sales.h"
#include "rules/merge_activities/ShoppingCart.h"
#include "rules/merge_activities/StandardActivities.h"
#include "rules/merge_activities/SupremeTreasury.h"

namespace rules::activities {
namespace {

// Keeps the address of `table`, not a copy, so the argument must be an object that lasts as long
// as the array. A temporary would not do.
constexpr Configuration bundle(const BundleTable& table) {
    return {table.name, Layout::WeekBundle, &table};
}

// An entry that gives only a name gets the defaults: `Layout::Staged` and a null bundle. A table
// whose calendar stands elsewhere must therefore state its layout. The hub entry carries
// `kOpenWeek1` itself, which is why the week bundles below begin with `kOpenWeek2`.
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
    {draws::kStepUpDraw.name},
    {draws::kFirecrackers.name},
    {draws::kGoldenEgg.name},
    {draws::kCapsuleMachine.name},
    {draws::kWishingTree.name},
    {draws::kSevenStarBlessing.name},
    {draws::kCardFlip.name},
    {draws::kPagodaClimb.name},
    {draws::kLuckyPool.name},
    {draws::kFishingFestival.name},
    {draws::kLotusPond.name},
    {draws::kEternalTreasury.name},
    {draws::kTreasureBox.name},

    // The other activities of the merge weeks.
    {merge_activities::kMergeLoginGift.name},
    {merge_activities::kMergeMysteryShop.name},
    {merge_activities::kShoppingCart.name},
    {merge_activities::kSpecialGiftPacks.name},
    {merge_activities::kAncientFire.name},
    {merge_activities::kHuntInvestment.name},
    {merge_activities::kRushBuy.name},
    {merge_activities::kPuzzleGift.name},
    {merge_activities::kSupremeTreasury.name},
    {merge_activities::kBoardGame.name},
    {merge_activities::kRedPackets.name},
    {merge_activities::kCarnival.name},
    {merge_activities::kFlashSale.name},
};

}  // namespace

// The span views the static array above, so it may be kept for as long as the program runs.
// Entries come in the order in which they are written there.
std::span<const Configuration> configurations() {
    return kConfigurations;
}

}  // namespace rules::activities
