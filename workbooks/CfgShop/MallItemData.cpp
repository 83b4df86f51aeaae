#include "CfgShop/Tab.h"
#include "common/Pieces.h"

// Some tabs write "no profession items" as the list of only 0, and the others as the empty list.
namespace workbooks::shop {
namespace {

using items::kBoundDiamonds;
using items::kGold;
using items::kHonour;

// The staples, for bound diamonds and with no discount on a bundle.
Tab staples() {
    Tab tab({.price_type = kBoundDiamonds});
    const auto addBundles = [&](Int item, Int unitPrice, const Ids& counts, Season season = kAlways) {
        for (const Int count : counts) {
            tab.add({.item = item, .price = count * unitPrice, .season = season, .count = count});
        }
    };
    const auto addTwoRanks = [&](Int lesser, Season season = kAlways) {
        addBundles(lesser, 100, {1, 3}, season);
        addBundles(lesser + 1, 1000, {1, 2}, season);
    };
    // Some are also sold singly for gold, at 50 to the bound diamond.
    const auto addForGold = [&](const Ids& items, Int diamonds, Season season = kAlways) {
        for (const Int item : items) {
            tab.add({.item = item, .price = 50 * diamonds, .season = season}).price_type = kGold;
        }
    };

    const Ids lesserRanks{60041002, 60042002, 60043002};
    for (const Int item : lesserRanks) addTwoRanks(item);
    addBundles(60035001, 20, {10, 20, 30, 50});
    addBundles(60021031, 50, {5, 10, 20, 30});
    addBundles(60161001, 50, {5, 10, 20, 30});

    const Keyed<Int> priceOfLevel{{3, 483}, {4, 1449}, {5, 4346}, {6, 13038}, {7, 39112}};
    const auto family50 = [](Int slot, Int level) { return plainPiece(50, slot, 10 * level); };
    for (const Int slot : {6, 5, 1, 2, 3, 4}) {
        for (const Int level : range(3, slot == 1 ? 7 : 6)) {
            tab.add({.item = family50(slot, level), .price = priceOfLevel.at(level)});
        }
    }

    addForGold(lesserRanks, 100);
    addForGold({60021031, 60161001}, 50);
    addForGold({60280001}, 100);
    addForGold({family50(1, 3), family50(2, 3)}, priceOfLevel.at(3));

    addForGold({60044002}, 100, fromMerge(1, 8));
    addTwoRanks(60044002, fromMerge(1, 8));
    tab.add({.item = 60016507, .price = 36000, .limit = renewing(5), .season = fromMerge(1)});
    return tab;
}

// Goods 19, 20 and 21 take turns: exactly one of them is on offer on any day.
Tab rationedGoods() {
    Tab tab({.price_type = kGold, .prof_items = {0}});
    // clang-format off
    tab.addLines({
        // id order  item    price
        {16, 18, 60110112,  10000, renewing(50)},
        {18, 23, 60011002,    200, kNoLimit},
        {19, 19, 60401001, 188000, renewing(10), untilDay(6), Mark::Rich},
        {20, 20, 60401002, 288000, renewing(10), days(7, 15), Mark::Rich},
        {21, 21, 60401003, 688000, renewing(10), fromDay(16), Mark::Rich},
        {22, 17, 60021032,  10000, renewing(50), fromDay(15)},
        {23, 16, 60161002,  10000, renewing(50), fromDay(8)},
        {24, 15, 60021090,  10000, renewing(20), fromMerge(5)},
    });
    // clang-format on
    return tab;
}

// Materials for the arena's currency, and ahead of them a chain of forty steps, each bought once and in
// order.
Tab arenaGoods() {
    Tab tab({.price_type = kHonour, .prof_items = {0}});
    // clang-format off
    tab.addLines({
        // id order  item  price
        { 1, 42, 60032005, 1500, renewing(10)},
        { 2, 49, 60032004, 1500, renewing(10)},
        { 3, 48, 60036701, 3000, renewing(10), fromMerge(1)},
        { 5, 50, 60280001, 1500, renewing(10)},
        { 6, 51, 60017003, 6800, renewing(5)},
        {47, 47, 60036713, 3000, renewing(10), fromMerge(2)},
        {48, 46, 60036723, 3000, renewing(10), fromMerge(3)},
        {49, 41, 60054002, 3000, renewing(5),  fromMerge(4)},
        {50, 45, 60036741, 3000, renewing(10), fromMerge(4)},
        {51, 44, 60036752, 3000, renewing(10), fromMerge(5)},
        {52, 43, 60036762, 3000, renewing(15), fromMerge(6)},
    });
    const Ids stepPrices{
           5000,   13000,   23000,   34000,   47000,   61000,   77000,   94000,  112000,  133000,
         155000,  178000,  203000,  229000,  257000,  343000,  381000,  489000,  537000,  670000,
         730000,  890000,  962000, 1152000, 1238000, 1659000, 1775000, 2273000, 2420000, 3429000,
        3638000, 4335000, 4583000, 5377000, 5668000, 5967000, 6274000, 6588000, 6910000, 7239000};
    // clang-format on
    for (const auto [step, id] : numbered(7, 46)) {
        Goods& goods = tab.add({.id = id,
                                .order = step + 1,
                                .item = plainPiece(20, 1, step + 1),
                                .price = stepPrices.at(step),
                                .limit = forLife(1)});
        if (step > 0) goods.req_order_buy = id - 1;
    }
    return tab;
}

/// The terms that the pieces of one tier share.
struct Tier {
    Int number;
    Int threshold;
    Int price;
    Season season;

    Line line(Int item, Mark mark) const {
        return {.item = item, .price = price, .season = season, .mark = mark, .threshold = threshold};
    }
};

// clang-format off
constexpr Tier kFamily4Tiers[]{
    // threshold   price
    {1,   25000,  150000, untilDay(4)},
    {2,   75000,  450000, fromDay(2)},
    {3,  225000, 1350000, fromDay(4)},
    {4,  675000, 4050000, fromDay(7)},
    {5, 2025000, 8100000, fromDay(30)},
};
constexpr Tier kFamily8Tiers[]{
    {5,  259000,  518000, fromDay(2)},
    {1,    2000,   11000, untilDay(3)},
    {2,    8000,   39000, untilDay(5)},
    {3,   18000,   88000, untilDay(7)},
    {4,   32000,  160000, kAlways},
};
// clang-format on

// The low tiers leave as the server ages and the high ones come in.
Tab tieredEquipment() {
    Tab tab({.price_type = kGold});
    for (const Tier& tier : kFamily4Tiers) {
        const Ids slots = tier.number < 5 ? Ids{1, 3, 2, 5, 4} : Ids{1, 2, 3, 5, 4};
        for (const Int piece : plainPieces(4, slots, tier.number)) tab.add(tier.line(piece, Mark::Rich));
    }

    // The rich mark runs on from tier 5 into tier 1, and stops in the middle of it.
    const Int lastRichId = 77;
    for (const Tier& tier : kFamily8Tiers) {
        for (const Profession profession : kProfessions) {
            for (const Int piece : suitPieces(8, join({range(1, 10), {12, 11}}), tier.number)) {
                Goods& goods = tab.add(tier.line(items::itemForProfession(piece, profession), Mark::Rich));
                if (goods.id > lastRichId) goods.rich_item = 0;
            }
        }
    }

    // The first five goods close the list once more.
    for (const Int id : range(1001, 1005)) {
        Goods& repeated = tab.add(kFamily4Tiers[0].line(tab.goods()[id - 1001].item_type, Mark::Rich));
        repeated.id = repeated.order = id;
    }
    return tab;
}

Tab resource23Goods() {
    Tab tab({.price_type = 23});
    // clang-format off
    tab.addLines({
        {.item = kBoundDiamonds, .price =  20, .limit = renewing(10), .mark = Mark::Red, .count = 100},
        {.item = kBoundDiamonds, .price = 100, .limit = renewing(5),  .mark = Mark::Red, .count = 500},
        {.item = 60021041,       .price = 150, .limit = renewing(3),  .mark = Mark::Red},
        {.item = 60032002,       .price =  10, .limit = renewing(15)},
        {.item = 60032003,       .price =  10, .limit = renewing(15), .season = fromDay(5)},
        {.item = 60036004,       .price =  10, .limit = renewing(15), .season = fromDay(9)},
        {.item = 60036003,       .price =  10, .limit = renewing(15), .season = fromDay(13)},
        {.item = 60012004,       .price =  20, .limit = renewing(15)},
        {.item = 60021050,       .price = 100, .limit = renewing(3)},
        {.item = 60051002,       .price =  50, .limit = renewing(3)},
    });
    // clang-format on
    return tab;
}

Tab singleStaples() {
    Tab tab({.price_type = kBoundDiamonds, .prof_items = {0}});
    // clang-format off
    tab.addLines({
        // id order item price
        {1, 1, 60012005, 2000, renewing(10), kAlways, Mark::Rich},
        {3, 2, 60017003,  500},
        {4, 3, 60021031,   50},
        {5, 4, 60161001,   50},
        {6, 5, 60041002,  100},
        {7, 6, 60042002,  100},
        {8, 7, 60043002,  100},
    });
    // clang-format on
    return tab;
}

// Six pieces of family 9 in the buyer's own version, listed after two materials.
Tab professionEquipment() {
    Tab tab({.price_type = 32, .prof_items = {0}});
    const auto addPiece = [&](Int slot, Int price, Season season) {
        Ids versions;
        for (const Profession profession : kProfessions) {
            versions.push_back(items::itemForProfession(suitPiece(9, slot, 1), profession));
        }
        Goods& goods =
            tab.add({.item = kProfessionGoods, .price = price, .season = season, .mark = Mark::Rich});
        goods.order += 2;
        goods.prof_items = versions;
    };
    addPiece(3, 266000, fromDay(10));
    addPiece(5, 280000, fromDay(10));
    addPiece(6, 288000, fromDay(10));
    addPiece(4, 512000, fromMerge(1));
    addPiece(9, 550000, fromMerge(1));
    addPiece(8, 564000, fromMerge(1));
    tab.add({.order = 1, .item = 60053002, .price = 10000, .limit = renewing(5), .season = fromMerge(2)});
    tab.add({.order = 2, .item = 60053004, .price = 10000, .limit = renewing(5), .season = fromMerge(3)});
    return tab;
}

// Paid in a token. Goods 4 and 5 are a first, cheap taste of goods 6 and 7.
Tab tokenGoods() {
    Tab tab({.price_type = 60015017});
    // clang-format off
    tab.addLines({
        // id order  item  price
        { 1,  1, 60201021, 328, forLife(9),  kAlways, Mark::Red},
        { 2,  2, 60202019, 648, forLife(10), kAlways, Mark::Red},
        { 3,  4, 60205007, 648, forLife(9),  kAlways, Mark::Red},
        { 4,  5, 60015014,   5, forLife(1)},
        { 5,  6, 60015015,   5, forLife(1)},
        { 6,  7, 60015014,  48, renewing(1)},
        { 7,  8, 60015015,  88, renewing(1)},
        { 8, 10, 60021039,  50, renewing(5)},
        { 9, 11, 60013002,   2, renewing(5)},
        {10, 12, 60012004,   3, kNoLimit},
        {11,  3, 60205008, 648, forLife(9),  kAlways, Mark::Red},
        {12,  9, 60660103,  10, renewing(2)},
    });
    // clang-format on
    return tab;
}

// Whoever reaches the threshold takes these for nothing, or for one voucher.
Tab perks() {
    struct Perk {
        Int item;
        Int threshold;
        Int limit;
        Int voucher = 0;
    };
    // clang-format off
    const std::vector<Perk> perks{
        {60036803,  10, 20},
        {60013002,  20,  5, 60037020},
        {60012004,  20, 50},
        {60021051, 600,  1, 60037020},
        {60120031,  20, 10},
        {60021039, 500,  3, 60037021},
        {60032004,  30, 20},
        {60036723,  30, 10},
    };
    // clang-format on
    Tab tab(Goods{});
    for (const Perk& perk : perks) {
        Goods& goods = tab.add({.item = perk.item,
                                .price = perk.voucher != 0 ? 1 : 0,
                                .limit = renewing(perk.limit),
                                .season = fromMerge(3),
                                .mark = Mark::Red,
                                .threshold = perk.threshold});
        goods.price_type = perk.voucher;
    }
    return tab;
}

// The first four are reset although they have no limit.
Tab lateGoods() {
    Tab tab({.price_type = 41});
    // clang-format off
    tab.addLines({
        // id order  item     price
        { 1,  1, 60629001,  200000, renewing(0),  fromMerge(4), Mark::Rich},
        { 2,  2, 60629002,  200000, renewing(0),  fromMerge(4), Mark::Rich},
        { 3,  3, 60021033,    1000, renewing(0),  fromMerge(4)},
        { 4,  4, 60021034,    1000, renewing(0),  fromMerge(4)},
        { 5,  5, 60292002,    2000, renewing(10), fromMerge(4)},
        { 6,  6, 60700001,    2000, renewing(10), fromMerge(4)},
        { 7,  7, 60015201,   15000, forLife(20),  fromMerge(4)},
        { 8,  8, 60015202,   15000, forLife(20),  fromMerge(4)},
        {11,  9, 60293010, 2000000, forLife(4),   fromMerge(5)},
        {12, 10, 60293003,  100000, forLife(36),  fromMerge(5)},
        {13, 11, 60282004,   50000, forLife(30),  fromMerge(6, 43)},
    });
    // clang-format on
    return tab;
}

void write(GroupSheet<Goods>& sheet) {
    sheet.add(1, staples().goods());
    sheet.add(3, rationedGoods().goods());
    sheet.add(4, arenaGoods().goods());
    sheet.add(5, tieredEquipment().goods());
    sheet.add(6, resource23Goods().goods());
    sheet.add(7, singleStaples().goods());
    sheet.add(8, professionEquipment().goods());
    sheet.add(9, tokenGoods().goods());
    sheet.add(10, perks().goods());
    sheet.add(11, lateGoods().goods());
}

const Export kExport{MallItemData, write};

}  // namespace
}  // namespace workbooks::shop
