/*
 * Checks a registry that builds the value behind a typed key the first time it is asked for and
 * hands out the same object afterwards. Each test fills its own loader with set-up functions that
 * count their calls or throw, then reads the effects through require and loadOrder. The keys below
 * are shared by the tests, and two of them carry one name with different types.
 */
#include "core/ModuleLoader.h"
#include "support/Client.h"

namespace core {
namespace {

using support::FailsWith;
using testing::ElementsAre;

constexpr ModuleKey<int> kCount{"count"};
constexpr ModuleKey<void> kStart{"start"};
constexpr ModuleKey<std::string> kCountAsText{"count"};

TEST(ModuleLoader, SetsEachNameUpOnceWhenItIsFirstRequired) {
    ModuleLoader modules;
    int setUps = 0;
    modules.define(kCount, [&] { return ++setUps; });
    modules.define(kStart, [&] { ++setUps; });
    modules.define(ModuleKey<void>{"unused"}, [&] { ++setUps; });
    EXPECT_EQ(setUps, 0);

    modules.require(kStart);
    // The value is 2 because the set-up of kStart raised the counter to 1 first. Comparing
    // addresses below shows that a second require gives the same object and not an equal copy.
    const int& count = modules.require(kCount);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(&modules.require(kCount), &count);
    modules.require(kStart);
    EXPECT_EQ(setUps, 2);
    EXPECT_THAT(modules.loadOrder(), ElementsAre("start", "count"));
}

TEST(ModuleLoader, AFailedSetUpIsTriedAgainAndADefinitionReplacesOnlyWhatIsNotLoaded) {
    ModuleLoader modules;
    int calls = 0;
    modules.define(kCount, [] { return 1; });
    // Nothing is loaded yet, so this takes the place of the definition above. The first call
    // throws with calls at 1, and the second returns 10 * 2 = 20.
    modules.define(kCount, [&] {
        if (++calls == 1) throw std::runtime_error("not yet");
        return 10 * calls;
    });
    EXPECT_THAT([&] { modules.require(kCount); }, FailsWith("not yet"));
    EXPECT_THAT(modules.loadOrder(), testing::IsEmpty());
    EXPECT_EQ(modules.require(kCount), 20);

    // The value is loaded by now, so it stays 20 and this function never shows its 3.
    modules.define(kCount, [] { return 3; });
    EXPECT_EQ(modules.require(kCount), 20);
    EXPECT_THAT(modules.loadOrder(), ElementsAre("count"));
}

TEST(ModuleLoader, RefusesANameThatIsNoModuleOrHoldsAnotherType) {
    ModuleLoader modules;
    EXPECT_THAT([&] { modules.require(kStart); }, FailsWith("there is no module \"start\""));

    // Keys of one name that disagree on its type meet only here.
    modules.define(kCount, [] { return 1; });
    modules.define(kStart, [] {});
    const auto wrongType = "holds no value of the type that its key names";
    EXPECT_THAT([&] { modules.require(kCountAsText); }, FailsWith("\"count\" " + std::string(wrongType)));
    EXPECT_THAT([&] { modules.require(ModuleKey<int>{"start"}); }, FailsWith(wrongType));
    EXPECT_EQ(modules.require(kCount), 1);
}

}  // namespace
}  // namespace core
