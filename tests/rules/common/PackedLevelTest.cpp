#include "rules/common/PackedLevel.h"
#include "support/Content.h"

namespace rules {
namespace {

TEST(PackedLevel, SplitsIntoRealmRebirthAndLevel) {
    const struct {
        Int packed;
        LevelParts parts;
    } cases[] = {
        {238, {0, 0, 238}},       // a plain level
        {10000, {0, 1, 0}},       // the first rebirth
        {999999, {0, 99, 9999}},  // the end of a window that sets no limit
        {37980000, {37, 98, 0}},  // the top of the boss list
        {99000000, {99, 0, 0}},   // the realm that no player reaches
    };
    for (const auto& [packed, parts] : cases) {
        EXPECT_EQ(unpackLevel(PackedLevel{packed}), parts) << packed;
        EXPECT_EQ(packLevel(parts), PackedLevel{packed}) << packed;
    }
}

TEST(PackedLevel, TheRealmWeighsMostThenTheRebirth) {
    EXPECT_LT(packLevel({.rebirth = 99, .level = 9999}), packLevel({.realm = 1}));
    EXPECT_LT(packLevel({.level = 9999}), packLevel({.rebirth = 1}));
}

}  // namespace
}  // namespace rules
