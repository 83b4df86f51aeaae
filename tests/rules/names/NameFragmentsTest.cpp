/*
 * Draws name fragments for both sexes from the content tables and checks that every entry can be
 * reached, reads as short Chinese text and differs from the rest. The random source is a plain
 * callable, so a counter can walk through the list in order and a mock can show that an empty list
 * asks for no number.
 */
#include "rules/names/NameFragments.h"
#include "support/Content.h"
#include "support/Files.h"
#include "table/Sheets.h"

namespace rules::names {
namespace {

constexpr std::size_t kCharacterBytes = 3;

/// What each number that the random source is asked for draws.
std::vector<std::string> everyDraw(Sex sex) {
    std::vector<std::string> drawn;
    // One lets the loop start; the first draw then replaces it with the real count.
    Int choices = 1;
    const RandomSource next = [&](Int count) {
        choices = count;
        // Yields 0, 1, 2 and so on, because the list grows only after randomFragment has returned.
        return std::ssize(drawn);
    };
    while (std::ssize(drawn) < choices) {
        drawn.emplace_back(randomFragment(content(), sex, next).value().str());
    }
    return drawn;
}

/// Chinese characters start with the bytes E4 to E9.
bool isChinese(std::string_view text) {
    // Looks only at the first byte of each group of three, so an empty text passes; the length
    // checks in the test catch that.
    for (std::size_t i = 0; i < text.size(); i += kCharacterBytes) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0xE4 || lead > 0xE9) return false;
    }
    return true;
}

TEST(NameFragments, EveryDrawIsADifferentShortChineseText) {
    for (const auto& [sex, size, shortest] :
         {std::tuple{Sex::Male, content()[AdjectivenamelistManData].size(), 2u},
          {Sex::Female, content()[AdjectivenamelistWomanData].size(), 1u}}) {
        const std::vector<std::string> drawn = everyDraw(sex);
        // Falls short if two draws agree or if the source is offered too few choices.
        EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), size);
        for (const std::string& fragment : drawn) {
            EXPECT_TRUE(isChinese(fragment)) << fragment;
            EXPECT_GE(fragment.size(), shortest * kCharacterBytes) << fragment;
            EXPECT_LE(fragment.size(), 3 * kCharacterBytes) << fragment;
        }
    }
}

TEST(NameFragments, OnlyFemaleFragmentsEndInTheParticle) {
    const auto isAdjective = [](const std::string& fragment) { return fragment.ends_with("的"); };
    EXPECT_EQ(std::ranges::count_if(everyDraw(Sex::Male), isAdjective), 0);
    const std::vector<std::string> female = everyDraw(Sex::Female);
    // The iterator arithmetic below needs at least 40 entries.
    ASSERT_GE(female.size(), 40u);
    EXPECT_EQ(std::count_if(female.begin(), female.begin() + 40, isAdjective), 32);
}

TEST(NameFragments, ADrawOutsideTheListIsAFault) {
    const Int size = std::ssize(content()[AdjectivenamelistWomanData]);
    // Valid draws run from 0 to size - 1, so both neighbours of that range are tried.
    for (const Int drawn : {Int{-1}, size, size + 1000}) {
        EXPECT_THROW(randomFragment(content(), Sex::Female, [drawn](Int) { return drawn; }),
                     std::out_of_range)
            << drawn;
    }
}

TEST(NameFragments, AnEmptyListIsNotDrawnFrom) {
    const support::TempFolder folder;
    folder.write("AdjectivenamelistManData.tbl", table::RowSheet(AdjectivenamelistManData).pack());
    testing::MockFunction<Int(Int)> random;
    EXPECT_CALL(random, Call).Times(0);
    EXPECT_FALSE(randomFragment(Tables(folder.path().string()), Sex::Male, random.AsStdFunction()));
}

}  // namespace
}  // namespace rules::names
