/*
 * Follows a good from the shop table to a sale. The table is first counted column by column, then
 * goods are looked up by tab and id, listed in order and filtered by the server's age. The
 * purchase tests share one pattern: buy returns either a receipt or a refusal and records a
 * success in the Purchases passed in, which later calls consult for limits and for earlier steps.
 * A reset clears the counts of renewing goods but not the memory that something was once bought.
 */
#include <map>

#include "rules/shop/Purchase.h"
#include "support/Content.h"

namespace rules::shop {
namespace {

using items::ItemAmount;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Carries nothing but a profession, so a good with a threshold has to be tested with another
// buyer.
constexpr Buyer kWarrior{.profession = Profession::Warrior};

const Groups<Goods>& shop() {
    return content()[MallItemData];
}

// Throws if the tab has no such good, so tests for absent goods call findGoods directly.
Goods goods(Int tab, Int id) {
    return findGoods(shop(), {tab, id}).value();
}

std::vector<Int> idsOf(const std::vector<Goods>& list) {
    std::vector<Int> ids;
    for (const Goods& goods : list) ids.push_back(goods.id);
    return ids;
}

/// Buys until the shop refuses, a hundred times at most, and tells how often it sold.
int buyOut(const Goods& goods, Purchases& purchases) {
    int sold = 0;
    // The age stays fixed, so among goods on offer at that age only the purchase record changes
    // between rounds. The cap ends the loop for a good without a limit, and a result of 100
    // therefore means that no refusal was met.
    while (sold < 100 && std::holds_alternative<Receipt>(buy(goods, mergeDay(6, 50), kWarrior, purchases))) {
        ++sold;
    }
    return sold;
}

TEST(Shop, TheTableHoldsEveryGoodWithItsMarks) {
    std::vector<Goods> all;
    for (const Group<Goods> tab : shop()) all.insert(all.end(), tab.begin(), tab.end());
    ASSERT_EQ(all.size(), 388u);

    using Census = std::map<Int, int>;
    // Counts how often each value occurs in one column, chosen by a member pointer. The counts of
    // a full census add up to the 388 goods.
    const auto census = [&](Int Goods::*field) {
        Census counts;
        for (const Goods& goods : all) ++counts[goods.*field];
        return counts;
    };
    EXPECT_EQ(census(&Goods::merge_times),
              (Census{{0, 350}, {1, 10}, {2, 2}, {3, 10}, {4, 10}, {5, 4}, {6, 2}}));
    EXPECT_EQ(census(&Goods::merge_day), (Census{{0, 382}, {8, 5}, {43, 1}}));
    EXPECT_EQ(census(&Goods::close_day),
              (Census{{0, 268}, {3, 36}, {4, 10}, {5, 36}, {6, 1}, {7, 36}, {15, 1}}));
    EXPECT_EQ(census(&Goods::reset), (Census{{0, 337}, {1, 51}}));
    EXPECT_EQ(census(&Goods::price_type), (Census{{0, 5},
                                                  {1, 227},
                                                  {5, 61},
                                                  {16, 51},
                                                  {23, 10},
                                                  {32, 8},
                                                  {41, 11},
                                                  {60015017, 12},
                                                  {60037020, 2},
                                                  {60037021, 1}}));
    // Where a column has many different values, only the count of one is pinned. Indexing the
    // returned map gives 0 for a value that never occurs, so a missing value still fails the
    // comparison.
    EXPECT_EQ(census(&Goods::open_day)[0], 322);
    EXPECT_EQ(census(&Goods::req_value)[0], 170);
    EXPECT_EQ(census(&Goods::item_nums)[1], 366);
    EXPECT_EQ(census(&Goods::limit_nums)[0], 290);
    EXPECT_EQ(census(&Goods::limit_nums)[1], 45);
    EXPECT_EQ(census(&Goods::item_type).size(), 337u);

    Census richByTab;
    std::vector<GoodsKey> red;
    Census professionLists;  // By length: the empty list, the list of only 0, or one item a profession.
    for (const Goods& goods : all) {
        if (goods.rich_item == 1) ++richByTab[goods.id_type];
        if (goods.isRed == 1) red.push_back(goods.key());
        ++professionLists[std::ssize(goods.prof_items)];
        // A list of one element must be the lone 0, which isNone reports as no profession items
        // although the list is not empty.
        EXPECT_EQ(goods.prof_items.size() == 1, goods.prof_items.isNone() && !goods.prof_items.empty());
        // These columns keep one neutral value in the whole table. The test fails as soon as a
        // good starts to use one, which is the moment when rules that no table row exercises begin
        // to matter.
        EXPECT_TRUE(goods.prof == Profession::Any && goods.close_merge_day == 0 &&
                    goods.close_merge_times == 0 && goods.req_vip == 0 && goods.limit_type == 0 &&
                    goods.shelf_date.empty() && goods.must_buy_tag == 0 && !goods.discount)
            << "tab " << goods.id_type << ", goods " << goods.id;
    }
    EXPECT_EQ(richByTab, (Census{{3, 3}, {5, 82}, {7, 1}, {8, 6}, {11, 2}}));
    EXPECT_THAT(red, ElementsAre(GoodsKey{6, 1}, GoodsKey{6, 2}, GoodsKey{6, 3}, GoodsKey{9, 1},
                                 GoodsKey{9, 2}, GoodsKey{9, 3}, GoodsKey{9, 11}, GoodsKey{10, 1},
                                 GoodsKey{10, 2}, GoodsKey{10, 3}, GoodsKey{10, 4}, GoodsKey{10, 5},
                                 GoodsKey{10, 6}, GoodsKey{10, 7}, GoodsKey{10, 8}));
    EXPECT_EQ(professionLists, (Census{{0, 314}, {1, 68}, {3, 6}}));
}

TEST(Shop, GoodsAreFoundByTabAndIdNeverByPosition) {
    std::map<Int, std::size_t> sizes;
    // The sizes add up to 388, so listing a tab drops no good.
    for (const Int tab : tabsOf(shop())) sizes[tab] = listedGoods(shop().find(tab)).size();
    EXPECT_THAT(sizes, ElementsAre(Pair(1, 63), Pair(3, 8), Pair(4, 51), Pair(5, 210), Pair(6, 10),
                                   Pair(7, 7), Pair(8, 8), Pair(9, 12), Pair(10, 8), Pair(11, 11)));

    // Good 7 stands in twelfth place, so a lookup by position would return something else.
    EXPECT_EQ(goods(4, 7), shop().find(4).atPosition(12));
    // The tab exists but the id is a gap in it, while in the next line the tab itself is missing.
    EXPECT_FALSE(findGoods(shop(), {4, 4}));
    EXPECT_FALSE(findGoods(shop(), {2, 1}));
    EXPECT_THAT(listedGoods(shop().find(2)), IsEmpty());
}

TEST(Shop, ATabListsByOrder) {
    // Goods 7 and 8 come first, which shows that the listing does not sort by id.
    EXPECT_THAT(idsOf(listedGoods(shop().find(8))), ElementsAre(7, 8, 1, 2, 3, 4, 5, 6));
    EXPECT_THAT(idsOf(listedGoods(shop().find(9))), ElementsAre(1, 2, 11, 3, 4, 5, 6, 7, 12, 8, 9, 10));
    const std::vector<Int> tab5 = idsOf(listedGoods(shop().find(5)));
    EXPECT_THAT(std::vector(tab5.end() - 7, tab5.end()), ElementsAre(204, 205, 1001, 1002, 1003, 1004, 1005));

    // Follows one tab through time: 19 gives way to 20 after day 6, and 20 to 21 after day 15,
    // while 22 and 23 join on day 15. A good that joins takes its ordered place and is not
    // appended at the end.
    const auto offered = [](ServerAge age) { return idsOf(offeredGoods(shop().find(3), age)); };
    EXPECT_THAT(offered(openDay(6)), ElementsAre(16, 19, 18));
    EXPECT_THAT(offered(openDay(7)), ElementsAre(16, 20, 18));
    EXPECT_THAT(offered(openDay(15)), ElementsAre(23, 22, 16, 20, 18));
    EXPECT_THAT(offered(openDay(16)), ElementsAre(23, 22, 16, 21, 18));
    EXPECT_THAT(offered(mergeDay(5, 1)), ElementsAre(24, 23, 22, 16, 21, 18));
}

TEST(Shop, TheOfferFollowsTheServersAge) {
    const struct {
        Int tab;
        ServerAge age;
        std::size_t offered;
    } cases[]{
        {1, openDay(50), 57},      {1, mergeDay(1, 7), 58},   {1, mergeDay(1, 8), 63},
        {1, mergeDay(2, 1), 63},   {4, mergeDay(3, 1), 47},   {4, mergeDay(4, 1), 49},
        {4, mergeDay(6, 1), 51},   {5, openDay(1), 154},      {5, openDay(3), 195},
        {5, openDay(4), 164},      {5, openDay(5), 154},      {5, openDay(6), 118},
        {5, openDay(7), 123},      {5, openDay(29), 87},      {5, openDay(30), 92},
        {5, mergeDay(1, 1), 92},   {6, openDay(4), 7},        {6, openDay(13), 10},
        {8, openDay(9), 0},        {10, mergeDay(2, 90), 0},  {11, mergeDay(3, 90), 0},
        {11, mergeDay(6, 42), 10}, {11, mergeDay(6, 43), 11},
    };
    // Neighbouring days pin the edges. Tab 1 grows from 58 to 63 on day 8 of the first merge, when
    // the five goods with a merge_day of 8 open, and it stays at 63 on day 1 of the second merge,
    // because a later merge outranks the day count. Tab 11 gains its last good on day 43 of the
    // sixth merge.
    for (const auto& [tab, age, offered] : cases) {
        EXPECT_EQ(offeredGoods(shop().find(tab), age).size(), offered) << "tab " << tab << ", " << age;
    }

    // Built by hand because no good in the table has a closing merge. Day 5 of the second merge is
    // the last day on offer; day 1 of the third is too late although its day number is smaller.
    const Goods closing{.close_merge_day = 5, .close_merge_times = 2};
    EXPECT_TRUE(isOnOffer(closing, mergeDay(2, 5)));
    EXPECT_FALSE(isOnOffer(closing, mergeDay(2, 6)));
    EXPECT_FALSE(isOnOffer(closing, mergeDay(3, 1)));
}

TEST(Shop, APurchaseTradesThePriceForTheBundle) {
    // A receipt holds the price paid, empty when the good is free as for good 1 of tab 10, and
    // then the items received.
    const struct {
        GoodsKey key;
        Profession profession;
        Receipt receipt;
    } cases[]{
        {{1, 16}, Profession::Magic, {{{5, 1000}}, {60035001, 50}}},
        {{1, 57}, Profession::Magic, {{{1, 24150}}, {50020300, 1}}},
        {{1, 63}, Profession::Magic, {{{5, 36000}}, {60016507, 1}}},
        // Tab 5 names each profession's item itself, whoever buys it.
        {{5, 37}, Profession::Priest, {{{1, 518000}}, {8111050, 1}}},
        {{5, 205}, Profession::Warrior, {{{1, 160000}}, {8114040, 1}}},
        {{6, 2}, Profession::Magic, {{{23, 100}}, {5, 500}}},
        {{8, 1}, Profession::Warrior, {{{32, 266000}}, {9031010, 1}}},
        {{8, 1}, Profession::Magic, {{{32, 266000}}, {9032010, 1}}},
        {{8, 1}, Profession::Priest, {{{32, 266000}}, {9034010, 1}}},
        {{10, 1}, Profession::Magic, {std::nullopt, {60036803, 1}}},
        {{10, 6}, Profession::Magic, {{{60037021, 1}}, {60021039, 1}}},
    };
    for (const auto& [key, profession, receipt] : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << key.tab << ", goods " << key.id);
        // A fresh record for every case keeps the limits of one purchase from affecting the next.
        Purchases purchases;
        // The buyer's second number is high enough for the goods listed; with 9, good 1 of tab 10
        // is refused as below the threshold.
        EXPECT_EQ(buy(goods(key.tab, key.id), mergeDay(3, 1), {profession, 259000}, purchases),
                  Sale(receipt));
        // Counts purchases and not items: good 16 of tab 1 hands over 50 items and still counts
        // once.
        EXPECT_EQ(purchases.countOf(key), 1);
    }
}

TEST(Shop, ARefusedPurchaseSaysWhyAndCountsForNothing) {
    // The first four goods come from the table. The last two are hand-built profession goods, one
    // with the lone 0 and one with an empty list, and neither has an item to hand out.
    const struct {
        Goods goods;
        Buyer buyer;
        Refusal refusal;
    } cases[]{
        {goods(3, 19), kWarrior, Refusal::NotOnOffer},
        {goods(4, 8), kWarrior, Refusal::EarlierStepNotBought},
        {goods(10, 1), {Profession::Warrior, 9}, Refusal::BelowThreshold},
        {goods(8, 1), {Profession::Any}, Refusal::NothingForProfession},
        {{.item_type = kProfessionGoods, .prof_items = {0}}, kWarrior, Refusal::NothingForProfession},
        {{.item_type = kProfessionGoods}, kWarrior, Refusal::NothingForProfession},
    };
    for (const auto& [goods, buyer, refusal] : cases) {
        Purchases purchases;
        EXPECT_EQ(buy(goods, mergeDay(3, 1), buyer, purchases), Sale(refusal));
        // A refusal must leave no trace, or a failed attempt could use up a limit or open the next
        // step of a chain.
        EXPECT_FALSE(purchases.everBought(goods.key()));
    }
}

TEST(Shop, OnlyARenewingLimitReturnsWithTheReset) {
    Purchases purchases;
    // Three kinds of limit are used up before the reset: good 4 of tab 9 sells once for good, good
    // 6 of the same tab once per period and good 2 of tab 6 five times per period. Good 4 of tab
    // 11 runs into the helper's cap.
    EXPECT_EQ(buyOut(goods(9, 4), purchases), 1);
    EXPECT_EQ(buyOut(goods(9, 6), purchases), 1);
    EXPECT_EQ(buyOut(goods(6, 2), purchases), 5);
    EXPECT_EQ(buyOut(goods(11, 4), purchases), 100);
    EXPECT_EQ(purchases.countOf({6, 2}), 5);

    purchases.add({2, 1});  // A good that a newer table no longer holds.
    // Takes the table because each good's own row says whether its limit renews; the key without a
    // row must not disturb the others.
    purchases.reset(shop());
    // The count is renewed, yet the good still counts as once bought.
    EXPECT_TRUE(purchases.everBought({9, 6}));
    EXPECT_EQ(buyOut(goods(9, 4), purchases), 0);
    EXPECT_EQ(buyOut(goods(9, 6), purchases), 1);
    EXPECT_EQ(buyOut(goods(6, 2), purchases), 5);
}

TEST(Shop, TheChainIsBoughtStepByStepAndOnce) {
    Purchases purchases;
    purchases.add({1, 7});  // The same id in another tab opens nothing.
    // Plays the chain from step 7 on. In the last round next is 47, one past the ids checked, so
    // all 40 of them must report their limit.
    for (Int next = 7; next <= 47; ++next) {
        for (Int id = 7; id <= 46; ++id) {
            std::optional<Refusal> expected;
            // An empty value means the purchase is allowed, which holds for the next step alone.
            // Lower ids are used up and higher ones wait for their predecessor.
            if (id != next) expected = id < next ? Refusal::LimitReached : Refusal::EarlierStepNotBought;
            ASSERT_EQ(purchaseRefusal(goods(4, id), openDay(1), kWarrior, purchases), expected) << id;
        }
        purchases.add({4, next});
        // Resetting after each step shows that a bought step stays closed and keeps the following
        // one open.
        purchases.reset(shop());
    }
    EXPECT_EQ(bundleOf(goods(4, 46), Profession::Warrior), (ItemAmount{20010400, 1}));
    EXPECT_EQ(priceOf(goods(4, 46)), (ItemAmount{16, 7239000}));
}

}  // namespace
}  // namespace rules::shop
