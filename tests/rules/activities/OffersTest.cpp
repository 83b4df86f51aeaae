/*
 * Checks the rules that decide what a player may buy, claim or draw in the activities, using rows
 * of the built-in tables and a few made by hand. Most refusal functions take an offer's number and
 * the player's funds and past purchases, and return no value when the purchase may go ahead. The
 * functions for prizes and milestones return what is due and leave out what was already claimed.
 * Many checks come in pairs on both sides of a limit, so that an inclusive bound cannot turn
 * exclusive unnoticed.
 */
#include "rules/activities/Bundle.h"
#include "rules/activities/FiveDayActivities.h"
#include "rules/activities/Permanent.h"
#include "rules/activities/SubActivities.h"
#include "rules/activities/Weekend.h"
#include "rules/text/RichText.h"
#include "support/Content.h"

namespace rules::activities {
namespace {

using items::ItemAmount;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

template <class Kind>
const Kind& section(const BundleTable& table, Int key) {
    // Each step throws if it fails: a missing key, a section without a body, or a body of another
    // kind. A changed table thus stops the test instead of giving it wrong data.
    return std::get<Kind>(content()[table].sections.at(key).body.value());
}

TEST(Hub, EachTargetAsksForItsOwnGradeAndTheBigAwardForAll) {
    const HeavenStage& first = giftsFromHeaven(content()).at(1);
    // The third target reads the third grade and asks for 6; grades of 9 in the other two places
    // do not make up for a 5.
    EXPECT_TRUE(targetMet(first.target[2], {.uniqueSkillGrades = {0, 0, 6}}));
    EXPECT_FALSE(targetMet(first.target[2], {.uniqueSkillGrades = {9, 9, 5}}));
    // A second grade of 0 does not matter, since no target of this stage asks for it. In the next
    // line a mount grade of 6 cannot stand in for a wing grade of 5.
    EXPECT_TRUE(bigAwardEarned(first, {.uniqueSkillGrades = {6, 0, 6}, .wingGrade = 6}));
    EXPECT_FALSE(bigAwardEarned(first, {.uniqueSkillGrades = {6, 0, 6}, .mountGrade = 6, .wingGrade = 5}));

    const HeavenStage& second = giftsFromHeaven(content()).at(2);
    EXPECT_TRUE(bigAwardEarned(second, {{0, 6, 0}, 6, 270}));
    EXPECT_FALSE(bigAwardEarned(second, {{0, 6, 0}, 6, 269}));
    EXPECT_FALSE(bigAwardEarned(second, {{0, 6, 0}, 5, 270}));

    // A fourth unique skill and an unknown kind of target simply count as not met, even with the
    // required grade left at its default.
    EXPECT_FALSE(targetMet({.req_type = TargetKind::UniqueSkill, .req_value1 = 4}, {}));
    EXPECT_FALSE(targetMet({.req_type = TargetKind{77}}, {}));
}

TEST(Hub, SellsEachPackThreeTimes) {
    const auto& packs = section<GiftPacks>(kOpenWeek1, 1);
    EXPECT_EQ(packs.awardConf.at(1).award, (Rewards{{60161001, 200}, {60035001, 200}, {60011981, 1500000}}));
    // The arguments after the packs are the pack's key and the VIP level. Funds of 3888 match the
    // price exactly, and the third purchase is the last one allowed.
    EXPECT_EQ(packRefusal(packs, 1, 0, {.funds = 3888, .bought = 2}), std::nullopt);
    EXPECT_EQ(packRefusal(packs, 1, 0, {.funds = 3888, .bought = 3}), Refusal::LimitReached);
    EXPECT_EQ(packRefusal(packs, 1, 0, {.funds = 3887}), Refusal::CannotAfford);
    EXPECT_EQ(packRefusal(packs, 8, 0, {.funds = 3888}), Refusal::NoSuchOffer);

    // The pack has no price set, so empty funds are enough and the VIP level alone decides.
    const GiftPacks forVips{.awardConf = {{1, {.req_vip = 2}}}};
    EXPECT_EQ(packRefusal(forVips, 1, 1, {}), Refusal::VipTooLow);
    EXPECT_EQ(packRefusal(forVips, 1, 2, {}), std::nullopt);
}

TEST(SubActivities, ATierIsBoughtOnceAndAGiftHadAsOftenAsItsRowSays) {
    const PurchaseTiers& tiers = content()[kDirectPurchase].awards.at(1);
    EXPECT_EQ(shownTitle(tiers.at(0)), "1200%");
    EXPECT_THAT(rewardsFor(tiers.at(4).item_types, tiers.at(4).item_nums, Profession::Magic),
                ElementsAre(ItemAmount{0, 49200}, ItemAmount{60021039, 6}, ItemAmount{60014006, 2},
                            ItemAmount{60012005, 15}));
    // Tiers are numbered from 1 here, so 0 names none, whereas tiers.at(0) above is the first.
    EXPECT_EQ(tierRefusal(tiers, 7, 0), std::nullopt);
    EXPECT_EQ(tierRefusal(tiers, 7, 1), Refusal::LimitReached);
    EXPECT_EQ(tierRefusal(tiers, 0, 0), Refusal::NoSuchOffer);

    const RechargeGifts& gifts = content()[kBuyOneGetOne].bodies.at(301);
    // The map tells how often each gift was had. Gift 1 is still left after two times and gone
    // after three; gift 2 is gone after one.
    EXPECT_THAT(giftsLeft(gifts, 1, {}), ElementsAre(1, 2));
    EXPECT_THAT(giftsLeft(gifts, 1, {{1, 2}, {2, 1}}), ElementsAre(1));
    EXPECT_THAT(giftsLeft(gifts, 1, {{1, 3}, {2, 1}}), IsEmpty());
}

TEST(SubActivities, TheHuntCarnivalPaysEachMilestoneThatTheHuntsReachOnce) {
    const HuntStage* first = openBody(content()[kHuntCarnival], openDay(5));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->at(1).award, (Rewards{{60032002, 10}, {60012004, 2}}));
    EXPECT_EQ(first->at(1).startDay, 1);
    // The member pointer names the field to compare with the count, which lets one function serve
    // different kinds of milestone. The last argument lists the milestones already paid.
    EXPECT_THAT(milestonesDue(*first, &HuntMilestone::req_count, 0), IsEmpty());
    EXPECT_THAT(milestonesDue(*first, &HuntMilestone::req_count, 1), ElementsAre(1));
    EXPECT_THAT(milestonesDue(*first, &HuntMilestone::req_count, 10, {1}), ElementsAre(2));
    // Comparing addresses shows that day 6 opens the very body stored under key 2.
    EXPECT_EQ(openBody(content()[kHuntCarnival], openDay(6)), &content()[kHuntCarnival].award_cfg.at(2));
}

TEST(LoginGift, FiftyRmbOnTheDayAddTheRechargePrize) {
    const auto& gift = section<LoginGift>(kMerge1Week5, 1);
    // Without enough recharge the recharge pointer is null. The amount is inclusive: 49 misses the
    // prize and 50 earns it.
    EXPECT_EQ(prizesDue(gift, 1, {.rechargedRmb = 49}).recharge, nullptr);

    const LoginPrizes both = prizesDue(gift, 1, {.rechargedRmb = 50});
    ASSERT_TRUE(both.login && both.recharge);
    EXPECT_EQ(*both.login, (Rewards{{60021031, 10}, {60036801, 10}, {60014004, 2}, {60012004, 1}}));
    EXPECT_EQ(*both.recharge,
              (Rewards{{60021031, 100}, {60036801, 30}, {60021051, 1}, {60014006, 2}, {60012005, 1}}));
    EXPECT_EQ(gift.stageConf.at(7).rechargePrize.rewards.at(0), (Reward{60017003, 5}));

    // Nothing is due once both flags are set, nor on a day outside the gift's seven, here 0 and 8.
    for (const LoginPrizes none :
         {prizesDue(gift, 1, {50, true, true}), prizesDue(gift, 0, {50}), prizesDue(gift, 8, {50})}) {
        EXPECT_FALSE(none.login || none.recharge);
    }
}

TEST(SevenDayRecharge, EachTrackCountsTheDaysThatReachItsAmount) {
    const auto& recharge = section<SevenDayRecharge>(kOpenWeek2, 4);
    // The lower track's amount lies above 197 and is met by 198, so 198, 587 and 588 count. The
    // higher track takes only 588. A day without a recharge does not undo the days before it.
    const Int week[] = {197, 198, 0, 587, 588};
    EXPECT_EQ(countedDays(recharge.lower, week), 3);
    EXPECT_EQ(countedDays(recharge.higher, week), 1);
    // Three counted days reach rows 1 to 3, and the claimed row 1 drops out.
    EXPECT_THAT(rowsDue(recharge.lower, 3, {1}), ElementsAre(2, 3));
    EXPECT_THAT(rowsDue(recharge.lower, 7), SizeIs(6));

    EXPECT_EQ(recharge.higher.rows.at(5).award,
              (Rewards{{2061010}, {3144006}, {60021039, 10}, {60012006, 3}, {60161002, 500}, {60014006, 2}}));
    EXPECT_EQ(content()[kPermanentRecharge].stages.x_cfg.at(201).higher.sp_award_show,
              DisplayEntry{60480401});
}

TEST(Investment, PaysAnInvestorEachDaysRowOnce) {
    const auto& investment = section<Investment>(kMerge1Week2, 3);
    // The day picks the row. The same day yields nothing without an investment, or once its own
    // number is among the claimed ones, and day 8 is past the last row.
    const Rewards* third = prizeDue(investment, 3, {.invested = true, .claimed = {1, 2}});
    ASSERT_TRUE(third);
    EXPECT_EQ(*third, (Rewards{{60021041, 6}, {60012005, 3}}));
    EXPECT_FALSE(prizeDue(investment, 3, {.invested = false}));
    EXPECT_FALSE(prizeDue(investment, 3, {.invested = true, .claimed = {3}}));
    EXPECT_FALSE(prizeDue(investment, 8, {.invested = true}));
}

TEST(LimitedOffers, AreToldApartByPosition) {
    // The offers carry no key, so their number is their place, counted from 1: offer 2 costs 30,
    // and offer 3 does not exist.
    const LimitedOffers offers{{.price = 10, .count = 2}, {.price = 30, .count = 1}};
    EXPECT_EQ(offerRefusal(offers, 1, {.funds = 10, .bought = 1}), std::nullopt);
    EXPECT_EQ(offerRefusal(offers, 2, {.funds = 10}), Refusal::CannotAfford);
    EXPECT_EQ(offerRefusal(offers, 3, {.funds = 99}), Refusal::NoSuchOffer);
}

TEST(Weekend, TheGrandPrizePaysForTheDraw) {
    const auto& milestones = content()[kLuckyGrandPrize].stages.award_cfg.at(2);
    EXPECT_THAT(milestonesDue(milestones, &CountMilestone::req_count, 49), ElementsAre(1, 2));
    EXPECT_EQ(milestones.at(7), (CountMilestone{400, 8, {{60372002, 250}, {60300401}}}));

    const WeekendDrawStages& draw = content()[kWeekendDraw].stages;
    // The first milestone's award is the very item that a draw costs, so the two tables must name
    // the same type. With none of it held, the price falls back to diamonds.
    EXPECT_EQ(drawCost(draw, 1), (ItemAmount{milestones.at(0).award.at(0).itemtype, 1}));
    EXPECT_EQ(drawCost(draw, 0), (ItemAmount{items::kDiamonds, 1000}));
    EXPECT_FALSE(pageTitle(draw, mergeDay(2, 5)));
    EXPECT_THAT(pageTitle(draw, mergeDay(7, 1)), testing::Pointee(std::string("ops_img1.png")));
}

TEST(Weekend, ShowsTheRatesOfTheLatestMergeThatHasThem) {
    const WeekendDrawStages& draw = content()[kWeekendDraw].stages;
    EXPECT_FALSE(ratesShown(draw, 1));
    // Merge count 9 has no rates of its own and takes those of 6. Before merge 2 there is nothing
    // to fall back on.
    EXPECT_EQ(ratesShown(draw, 9), &draw.rate_conf.at(6));
    for (Int mergeCount = 2; mergeCount <= 6; ++mergeCount) {
        ASSERT_EQ(ratesShown(draw, mergeCount), &draw.rate_conf.at(mergeCount));
        std::vector<std::string> lastLines;
        std::size_t breaks = 0;
        for (const RateCategory& category : draw.rate_conf.at(mergeCount)) {
            EXPECT_TRUE(text::parseColorText(category.color));
            // The text ends in a line break.
            const auto lines = text::parseRichText(category.text);
            // Because of the closing break the last parsed line is empty, so the rate stands in
            // the line before it.
            lastLines.push_back(lines.end()[-2].at(0).text);
            // One break fewer than lines: the sum over the categories has to be 8, a check that no
            // line was lost or merged in parsing.
            breaks += lines.size() - 1;
        }
        EXPECT_EQ(breaks, 8) << "merge " << mergeCount;
        using testing::EndsWith;
        // The four rates add up to 100%.
        EXPECT_THAT(lastLines,
                    ElementsAre(EndsWith("10%"), EndsWith("55%"), EndsWith("10%"), EndsWith("25%")));
    }
}

TEST(MysteryShop, DiscountsWithinTheRangeAndRefreshes99Times) {
    const MysteryShop& shop = content()[kPermanentMysteryShop].stages.x_cfg.at(201);
    const MysteryPool& precious = shop.award_show.at(1);
    EXPECT_EQ(chanceOf(precious, 13), (Chance{313, 10094}));
    // The second argument is the percentage still to pay: 3200 * 60 / 100 = 1920, and 80 gives
    // 2560. Both ends of the range are allowed, and anything outside it has no price.
    EXPECT_EQ(salePrice(precious.at(1), 60), 1920);
    EXPECT_EQ(salePrice(precious.at(1), 80), 2560);
    EXPECT_FALSE(salePrice(precious.at(1), 59));
    EXPECT_FALSE(salePrice(precious.at(1), 81));

    EXPECT_EQ(refreshRefusal(shop, {.funds = 50, .bought = 98}), std::nullopt);
    EXPECT_EQ(refreshRefusal(shop, {.funds = 50, .bought = 99}), Refusal::LimitReached);
    EXPECT_EQ(refreshRefusal(shop, {.funds = 49}), Refusal::CannotAfford);
}

TEST(GratitudePack, TenPacksCostNineAndPassFourMilestones) {
    const GratitudePack& offer = content()[kGratitudePack].stages.x_cfg.at(201);
    EXPECT_EQ(packPrice(offer.gift_pack, 1), 2700);
    // Ten packs cost 9 * 2700 = 24300. A number that is not on sale, such as 2, has no price at
    // all and is not worked out from the single one.
    EXPECT_EQ(packPrice(offer.gift_pack, 10), 24300);
    EXPECT_FALSE(packPrice(offer.gift_pack, 2));

    EXPECT_THAT(feedbackDue(offer, 1, 10), ElementsAre(1, 2, 3, 4));
    // A count of 100 reaches 22 milestones, of which the claimed first is left out. Under 0, in
    // the next line, there are none to reach.
    EXPECT_THAT(feedbackDue(offer, 1, 100, {1}), SizeIs(21));
    EXPECT_THAT(feedbackDue(offer, 0, 100), IsEmpty());
    EXPECT_EQ(offer.award_cfg.at(1).at(15),
              (CountMilestone{70, 16, {{60351003}, {60017003, 20}, {60120051, 10}}}));
}

TEST(CelebrationWheel, PointsPayForTheFirstWheelAndEachWheelYieldsTheNextTicket) {
    const auto& staged = content()[kCelebrationWheel].stages.bodies;
    // The wheel from the bundle and the two staged ones must follow the same rules, so one body of
    // checks runs on all three.
    for (const CelebrationWheel& body :
         {section<CelebrationWheel>(kMerge4Week1, 1), staged.at(501), staged.at(601)}) {
        EXPECT_EQ(pointsEarned(body, 59), 20);
        // A negative amount earns 0 points and does not take any away.
        EXPECT_EQ(pointsEarned(body, -20), 0);
        // The first wheel costs 10 points and does not accept tickets: 9 points fail despite 5
        // tickets, and 25 leave 15.
        EXPECT_FALSE(afterDraw(body.award.at(0), {.points = 9, .tickets = 5}));
        EXPECT_EQ(afterDraw(body.award.at(0), {.points = 25}), WheelFunds{15});

        // The loop starts at 1 because each wheel is checked against the one below it.
        for (const std::size_t upper : {1, 2}) {
            const Wheel& wheel = body.award.at(upper);
            EXPECT_FALSE(afterDraw(wheel, {.points = 1000}));
            // An upper wheel takes one ticket and leaves the 10 points untouched; points alone do
            // not open it.
            EXPECT_EQ(afterDraw(wheel, {.points = 10, .tickets = 1}), WheelFunds{10});

            const std::vector<WheelSlot> below = slotsOf(body.award[upper - 1], Profession::Priest);
            EXPECT_FALSE(below.at(0).topPrize);
            // The tenth slot is the top prize, and it must hold one of exactly the item that the
            // next wheel asks for, or the chain of wheels would break.
            EXPECT_EQ(below.at(9), (WheelSlot{{wheel.req_item_type.value().item_type, 1}, true}));
        }
    }
}

TEST(TokenExchange, RefusesBeyondTheDailyNumberOrTheTokensHeld) {
    const auto& exchange = section<TokenExchange>(kMerge4Week1, 2);
    EXPECT_EQ(exchangeRefusal(exchange, 1, {.funds = 1, .bought = 9}), std::nullopt);
    EXPECT_EQ(exchangeRefusal(exchange, 1, {.funds = 1, .bought = 10}), Refusal::LimitReached);
    // Nine tokens are enough for row 3 but not for row 4, and there is no row 5 however many
    // tokens are held.
    EXPECT_EQ(exchangeRefusal(exchange, 3, {.funds = 9}), std::nullopt);
    EXPECT_EQ(exchangeRefusal(exchange, 4, {.funds = 9}), Refusal::CannotAfford);
    EXPECT_EQ(exchangeRefusal(exchange, 5, {.funds = 99}), Refusal::NoSuchOffer);
}

TEST(MergeRename, SellsOneCardForGuildsAndOneForPlayers) {
    const auto& rename = section<MergeRename>(kMerge6Week1, 2);
    // Both cards cost the same, so only the item type shows that the right one was picked.
    EXPECT_EQ(renameCard(rename, Renamed::Guild), (RenameCard{60015004, 8888}));
    EXPECT_EQ(renameCard(rename, Renamed::Player), (RenameCard{60015013, 8888}));
}

}  // namespace
}  // namespace rules::activities
