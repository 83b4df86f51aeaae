/*
 * Runs the shop, boss list, drop display and activity calendar rules over the built-in content for
 * days 1 to 1200, once without a merge and once for each merge count from 1 to 8. The tests share
 * everyDay(), whose ages rise by one day; the boss and drop tests depend on that order to catch
 * content that closes again or steps back.
 */
#include "rules/activities/Configurations.h"
#include "rules/activities/OpenActivities.h"
#include "rules/boss_maps/BossList.h"
#include "rules/drops/DropShow.h"
#include "rules/shop/Purchase.h"
#include "support/Content.h"

// Every day of a server's life, well past the last day that a table names. Besides what it asserts, the sweep
// gives the sanitizers all these paths to look at.
namespace rules {
namespace {

class Sweep : public testing::TestWithParam<Int> {
protected:
    static std::vector<ServerAge> everyDay() {
        std::vector<ServerAge> ages;
        for (Int day = 1; day <= 1200; ++day) {
            ages.push_back(GetParam() == 0 ? openDay(day) : mergeDay(GetParam(), day));
        }
        return ages;
    }
};

INSTANTIATE_TEST_SUITE_P(MergeCount, Sweep, testing::Range<Int>(0, 9));

TEST_P(Sweep, TheShopSellsWhatItOffers) {
    const shop::Buyer buyer{.profession = Profession::Priest, .score = 10'000'000};
    for (const ServerAge age : everyDay()) {
        std::size_t offered = 0;
        for (const Group<shop::Goods> tab : content()[shop::MallItemData]) {
            for (const shop::Goods& goods : shop::offeredGoods(tab, age)) {
                ++offered;
                const auto refusal = shop::purchaseRefusal(goods, age, buyer, {});
                // The buyer has no earlier purchases, so goods with a req_order_buy must be
                // refused with exactly EarlierStepNotBought, and the rest must sell.
                ASSERT_TRUE(goods.req_order_buy == 0 ? !refusal
                                                     : refusal == shop::Refusal::EarlierStepNotBought)
                    << "MallItemData/" << goods.id_type << ", goods " << goods.id << " at " << age;
            }
        }
        ASSERT_GT(offered, 0u) << age;
    }
}

TEST_P(Sweep, AListedBossMapNeverClosesAgain) {
    const Rows<boss_maps::BossMap>& rows = content()[boss_maps::BossMapData];
    const boss_maps::BossList list(rows);
    const std::vector<ServerAge> ages = everyDay();
    for (const boss_maps::BossList::Entry& entry : list.all()) {
        const boss_maps::BossMap map = rows.find(entry.mapId).value();
        const auto isClosed = [&](ServerAge age) { return !serverAgeGatesMet(map, age); };
        // Closed days must all precede open ones. A map that stays closed on all these days passes
        // too.
        ASSERT_TRUE(std::is_partitioned(ages.begin(), ages.end(), isClosed)) << "BossMapData/" << map.mapId;
    }
}

// Every variant list is asked every day. The single records, which are alike, take turns.
TEST_P(Sweep, ADropDisplayOnlyMovesOnToGatesThatAreReached) {
    constexpr std::size_t kSingleRecordStride = 200;
    const std::vector<ServerAge> ages = everyDay();
    std::size_t turn = 0;
    for (const drops::DropGroup group : content()[drops::DropShowData]) {
        // A single record is asked on six days: at turn 5 these are days 6, 206 and so on to 1006.
        // The start moves on with the turn, so the records together cover the days. A stride of 1
        // makes a variant list start at day 1.
        const std::size_t stride = group.size() > 1 ? 1 : kSingleRecordStride;
        std::optional<ServerDay> earlier;
        for (std::size_t day = turn++ % stride; day < ages.size(); day += stride) {
            const std::optional<drops::DropShow> record = applicableRecord(group, ages[day]);
            const auto gate = record ? std::optional(record->gate()) : std::nullopt;
            // An empty optional compares less than any value, so a display may go from no record
            // to one but not back.
            ASSERT_TRUE(earlier <= gate && gate <= ages[day].today())
                << "DropShowData/" << group.key() << " at " << ages[day];
            earlier = gate;
        }
    }
}

TEST_P(Sweep, AnOpenStageBelongsToItsCalendarAndToNoLaterMerge) {
    std::map<std::string_view, table::Value> calendars;
    for (const activities::Configuration& configuration : activities::configurations()) {
        const table::Value root = content().open(configuration.name).root();
        // Sub-activity tables keep x_stage_cfg at the root, the other layouts under key 1. Where
        // it is absent, the loop below skips the activity.
        const bool atTopLevel = configuration.layout == activities::Layout::SubActivity;
        calendars[configuration.name] = (atTopLevel ? root : root[1])["x_stage_cfg"];
    }
    std::size_t stagesSeen = 0;
    for (const ServerAge age : everyDay()) {
        for (const activities::OpenActivity& open : activities::openActivities(content(), age)) {
            const table::Value& calendar = calendars.at(open.table);
            if (calendar.isAbsent()) continue;
            ++stagesSeen;
            const auto days = table::fromValue<activities::StageDays>(calendar[open.stage.value().key]);
            const Int mergeCount = dayOfCode(days.first).mergeCount;
            // A stage without an end may run on into later merges: one that starts after merge 2
            // may be open after merge 5. With a real last day it must belong to the present merge
            // count.
            ASSERT_TRUE(days.first > 0 && open.stage->day >= 1 &&
                        (days.last == kForever ? mergeCount <= age.mergeCount : mergeCount == age.mergeCount))
                << open.table << ", stage " << open.stage->key << " at " << age;
        }
    }
    // Keeps the test from passing with nothing checked: it asks for as many stages as there are
    // days.
    EXPECT_GE(stagesSeen, 1200u);
}

}  // namespace
}  // namespace rules
