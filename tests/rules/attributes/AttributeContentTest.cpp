/*
 * Guards the attribute tables in two ways: by exact samples and by relations that hold across many
 * rows. A ten-digit key names its table in its first three digits, and tableNumberOf and
 * attributeTable lead from the key to the rows. kSpans lists the tables and their key ranges;
 * forEachRow walks them for the tests on spread, ratings and exchanged defences, while other tests
 * fetch single rows through row(). Where a test skips rows that do not fit its rule, it counts
 * what it did compare, so that it cannot pass by comparing nothing. The content is only read, and
 * changes are made to copies.
 */
#include <algorithm>
#include <set>

#include "rules/attributes/AttributeTables.h"
#include "support/Content.h"

namespace rules::attributes {
namespace {

using enum Code;
using enum Profession;

table::Rows<AttributeSet> rowsOf(Int tableNumber) {
    // An unknown table number throws here instead of giving an empty table, so a wrong key in a
    // test cannot pass as a table without rows.
    return content()[attributeTable(tableNumber).value()];
}

AttributeSet row(Int key) {
    // A missing key throws as well. The set is returned by value, so a test may change it without
    // touching the content.
    return rowsOf(tableNumberOf(key)).find(key).value();
}

/// What a code gains from each row to the next.
std::vector<Int> steps(Code code, Int firstKey, Int lastKey, Int keyStep = 1) {
    std::vector<Int> gains;
    // lastKey must lie a whole number of steps after firstKey, or the last pass reads a row beyond
    // it. From 1490010003 to 1490010067 in steps of 2 there are 32 gains between 33 rows. Equal
    // keys give an empty list.
    for (Int key = firstKey; key < lastKey; key += keyStep) {
        gains.push_back(row(key + keyStep)[code] - row(key)[code]);
    }
    return gains;
}

// The row count is kept apart from the two keys because keys have gaps: 1011001081 to 1011001092
// spans twelve numbers but holds five rows.
struct KeySpan {
    Int first;
    Int last;
    std::size_t rows;
};

// clang-format off
constexpr KeySpan kSpans[] = {
    {1001011001, 1001012310,  63}, {1011001081, 1011001092,   5}, {1020010011, 1020010181,  52},
    {1030011050, 1030011220,  18}, {1040011010, 1040012100,  30}, {1050010101, 1050030201,  70},
    {1060010010, 1060040100,  30}, {1080010101, 1080030601,  52}, {1101010001, 1101040003,  29},
    {1120020200, 1120020501,   6}, {1200111001, 1200121006,  46}, {1210010001, 1210040040, 120},
    {1270110001, 1270110047,  47}, {1280010001, 1280010029,  29}, {1290010001, 1290010034,  34},
    {1310010001, 1310010034,  34}, {1320010001, 1320010026,  26}, {1330013000, 1330112017,  21},
    {1350110101, 1350110127,  27}, {1380010001, 1380010027,  27}, {1390000001, 1390000046,  46},
    {1410810001, 1410840010,  30}, {1430000001, 1430000005,   5}, {1440110001, 1440110027,  27},
    {1450010001, 1450010031,  31}, {1460001001, 1460002023,  48}, {1490010003, 1490010067,  33},
    {1500110001, 1500120013,  28}, {1510010001, 1510040012,  36}, {1520010001, 1520040019,  57},
    {1530010001, 1530010061,  61}, {1540110010, 1540220100,  40}, {1550011001, 1550011061,  61},
    {1560010001, 1560110010,  55}, {1570010001, 1570040020,  60}, {1580100011, 1580100181,  35},
    {1590010011, 1594120012,  96}, {1600110001, 1600120006,  26}, {1610010001, 1610010028,  28},
    {1620210001, 1620240030,  90}, {1630110001, 1630110017,  17}, {1640210001, 1640240030,  90},
    {1650110111, 1650220411,  72}, {1660110001, 1660110019,  19}, {1670110101, 1670110803,  73},
    {1680010001, 1680040020,  60}, {1690010101, 1690010218,  68}, {1700010101, 1700040503,  45},
    {1710010001, 1710040025,  75}, {1720010001, 1720010027,  27}, {1730010001, 1730010026,  26},
    {1740010001, 1740010027,  27}, {1750010001, 1750010027,  27}, {1760010001, 1760010027,  27},
    {1770011001, 1770012001,  61}, {1780110001, 1780140014,  74}, {1790110001, 1790240030, 180},
    {1800010001, 1800010032,  32}, {1810110001, 1810110028,  28}, {1820010001, 1820010031,  31},
    {1830910001, 1830910028,  28}, {1840010001, 1840010035,  35}, {1850000001, 1850000010,  10},
    {1860010001, 1860020009,  29}, {1870110001, 1870110021,  21}, {1880010001, 1880030012,  11},
    {1890010001, 1890010014,  14}, {1900010001, 1900040010,  30}, {1910110001, 1910110028,  28},
    {1920000001, 1920000014,  14}, {1930110001, 1930440006,  72},
};
// clang-format on

/// Visits every row of the tables above.
void forEachRow(const std::function<void(Int key, const AttributeSet&)>& visit) {
    for (const KeySpan& span : kSpans) {
        const auto rows = rowsOf(tableNumberOf(span.first));
        // Goes by position up to the table's own size, not by the count in the span. Rows past a
        // span's last key are visited too, and gaps between keys need no care.
        for (std::size_t index = 0; index < rows.size(); ++index) visit(rows.keyAt(index), rows[index]);
    }
}

TEST(AttributeContent, TablesHoldTheirKeys) {
    // These go on with the sets of the artifacts, achievements, skins and halidoms.
    const std::set<Int> longer{153, 156, 163, 181};
    for (const auto& [first, last, count] : kSpans) {
        const auto rows = rowsOf(tableNumberOf(first));
        // Stops here if the table is too short, since keyAt(count - 1) below needs that many rows.
        ASSERT_GE(rows.size(), count) << first;
        EXPECT_EQ(rows.keyAt(0), first);
        EXPECT_EQ(rows.keyAt(count - 1), last);
        // Extra rows are accepted only in the tables named above. Elsewhere a new row fails until
        // the span is brought up to date.
        EXPECT_TRUE(rows.size() == count || longer.contains(tableNumberOf(first))) << first;
    }
    // Each of these numbers lies between the first and last key of its span yet has no row, so a
    // range check on the key cannot replace a lookup.
    for (const Int gap : {1001011630, 1490010004, 1540140010, 1590010014, 1650140111}) {
        EXPECT_FALSE(rowsOf(tableNumberOf(gap)).contains(gap)) << gap;
    }
}

TEST(AttributeContent, KnownRows) {
    // clang-format off
    const std::pair<Int, std::vector<std::pair<Code, Int>>> known[] = {
        {1001011001, {{c, 1500}, {d, 3000}, {y, 3000}}},
        {1001011610, {{c, 5}, {d, 11}}},
        {1001012310, {{e, 9556}, {f, 19112}}},
        {1040011200, {{a, 2400000}, {c, 30000}, {d, 60000}, {i, 7500}, {j, 15000}, {k, 4500}, {l, 9000}}},
        {1050021104, {{g, 149325}, {h, 298651}}},
        {1080030104, {{a, 47226}, {g, 262}, {h, 525}}},
        {1101010105, {{a, 100000}, {c, 1}, {d, 3}, {e, 1}, {f, 3}, {i, 1}, {j, 1}, {k, 1}, {l, 1}, {q, 9}}},
        {1200112011, {{c, 3960}, {d, 7920}, {i, 12500}, {j, 25000}, {k, 7500}, {l, 15000}}},
        {1210010040, {{c, 18194}, {d, 36388}, {i, 22743}, {j, 45485}, {k, 13646}, {l, 27291}}},
        {1210020001, {{e, 35}, {f, 70}, {i, 26}, {j, 52}, {k, 44}, {l, 87}}},
        {1210040040, {{g, 18196}, {h, 36392}, {i, 16376}, {j, 32753}, {k, 20015}, {l, 40031}}},
        {1270110025, {{b, 25000}, {d4, 746667}, {f4, 5000}}},
        {1280010025, {{s, 869}, {d5, 4000}, {d6, 8000}, {e1, 3333}, {e2, 6667}, {e3, 2000}, {e4, 4000}}},
        {1320010001, {{b, 64}, {q, 9}, {r, 10}, {s, 10000}, {d4, 162}, {d6, 1}, {e2, 1}}},
        {1330043000, {{a, 1800}, {g, 100}, {h, 200}, {i, 90}, {j, 180}, {k, 110}, {l, 220}}},
        {1350110101, {{a, 18000}, {c, 300}, {d, 600}, {i, 188}, {j, 375}, {k, 113}, {l, 225}, {i7, 100}}},
        {1380010027, {{a, 30000}, {c, 100}, {d, 100}, {e, 100}, {f, 100}, {q, 9}, {r, 10}, {s, 10000},
                      {a1, 5000}}},
        {1430000005, {{a, 60000000}}},
        {1440110021, {{a, 12187970}, {c, 203130}, {d, 406270}, {i, 126960}, {j, 253920}, {k, 76170},
                      {l, 152350}}},
        {1460002001, {{d4, 5505}, {e7, 75}, {i7, 308}}},
        {1500110010, {{a, 2160000}, {c, 18000}, {d, 36000}, {i, 22500}, {j, 45000}, {k, 13500}, {l, 27000}}},
        {1520040019, {{g, 190}, {h, 380}}},
        {1530010061, {{a7, 1168}, {a8, 44652}}},
        {1540220100, {{n, 5263}, {f2, 10000}}},
        {1560040015, {{a, 324000}, {e7, 400}}},
        {1560110010, {{c, 1632}, {d, 3264}, {a7, 434}, {a8, 6120}, {a0, 18360}}},
        {1580100172, {{a, 4792}, {e, 532}, {f, 1065}, {i, 90}, {j, 150}, {k, 150}, {l, 250}}},
        {1590210012, {{a, 18786}, {e, 401}, {f, 802}}},
        {1594120012, {{e, 1125}, {f, 2251}, {i, 610}, {j, 1219}, {k, 1016}, {l, 2032}}},
        {1600110016, {{a, 30405400}, {c, 506800}, {d, 1013500}, {i, 316700}, {j, 633400}, {k, 190000},
                      {l, 380100}}},
        {1600120001, {{a, 810813}, {e, 27027}, {f, 54054}, {i, 10135}, {j, 20271}, {k, 16892}, {l, 33784}}},
        {1610010025, {{d4, 213333}, {d5, 2667}, {d6, 5333}, {e1, 2222}, {e2, 4444}, {e3, 1333}, {e4, 2667}}},
        {1620240020, {{a, 720000}, {g, 8000}, {h, 16000}, {i, 7200}, {j, 14400}, {k, 8800}, {l, 17600},
                      {i5, 2000}}},
        {1630110001, {{a, 1096665}, {c, 18278}, {d, 36555}, {i, 11426}, {j, 22847}, {k, 6856}, {l, 13708},
                      {e7, 450}, {e8, 450}, {e9, 450}, {e0, 450}, {i1, 3000}}},
        {1650120121, {{e, 138}, {f, 277}}},
        {1650120422, {{i, 1087}, {j, 2174}}},
        {1660110010, {{a, 12271935}, {c, 204532}, {d, 409064}, {i, 127833}, {j, 255665}, {k, 76700},
                      {l, 153399},
                      {e7, 2000}, {e8, 2000}, {e9, 2000}, {e0, 2000}}},
        {1670110410, {{k, 2070}, {l, 4140}}},
        {1680040020, {{o, 7500}, {a7, 2500}}},
        {1690010210, {{a, 39999}, {c, 667}, {d, 1333}}},
        {1700010103, {{a, 80001}, {c, 667}, {d, 1333}, {i, 833}, {j, 1667}, {k, 500}, {l, 1000}}},
        {1720010015, {{a, 486000}, {c, 4050}, {d, 8100}, {i, 5063}, {j, 10125}, {k, 3038}, {l, 6075},
                      {p, 34425}}},
        {1750010020, {{a, 9300000}, {c, 155000}, {d, 310000}, {i, 96875}, {j, 193750}, {k, 58125},
                      {l, 116250}}},
        {1770012001, {{i, 77}, {j, 153}, {k, 46}, {l, 92}}},
        {1800010032, {{d5, 6334}, {d6, 12667}, {e1, 3959}, {e2, 7917}, {e3, 2375}, {e4, 4750}}},
        {1810110001, {{a, 13083}, {c, 109}, {d, 218}, {i, 136}, {j, 273}, {k, 82}, {l, 164}}},
        {1810110015, {{a, 1599999}, {c, 13333}, {d, 26667}, {i, 16667}, {j, 33333}, {k, 10000}, {l, 20000}}},
        {1820010030, {{c, 10667}, {d, 21333}, {i, 6667}, {j, 13333}, {k, 4000}, {l, 8000}, {a6, 200}}},
        {1850000010, {{a, 6328657500}, {c, 1761258}, {d, 2935430}, {e, 1761258}, {f, 2935430}, {g, 1761258},
                      {h, 2935430}, {i, 658340}, {j, 658340}, {k, 658340}, {l, 658340}, {q, 99}, {a3, 4000},
                      {h6, 3000}}},
        {1870110002, {{c, 5720}, {d, 11430}, {i, 1820}, {j, 3550}, {k, 1040}, {l, 2170}, {y, 22980},
                      {a7, 405},
                      {a8, 30640}, {b4, 305}, {e8, 170}}},
        {1900040010, {{a, 1080000}, {g, 24000}, {h, 48000}, {i, 5400}, {j, 10800}, {k, 6600}, {l, 13200}}},
        {1910110025, {{a, 250000}, {c, 4167}, {d, 8333}, {i, 2604}, {j, 5208}, {k, 1563}, {l, 3125},
                      {b7, 15}}},
        {1930110001, {{a, 2526}, {c, 21}, {d, 42}, {i, 26}, {j, 53}, {k, 16}, {l, 32}}},
        {1930110004, {{a, 60624}, {c, 505}, {d, 1010}, {i, 632}, {j, 1263}, {k, 379}, {l, 758},
                      {e7, 38}, {e8, 38}, {e9, 38}, {e0, 38}, {i7, 120}}},
    };
    // clang-format on
    for (const auto& [key, values] : known) {
        // A copy, because the loop below empties it code by code.
        AttributeSet rest = row(key);
        for (const auto& [code, value] : values) {
            // Reading a value also sets it to 0, so what is left at the end is whatever the list
            // did not mention. A code listed twice would fail the second time, when it reads 0.
            EXPECT_EQ(std::exchange(rest[code], 0), value)
                << key << ' ' << kCodeNames[static_cast<std::size_t>(code)];
        }
        // Equality with a default set catches a stray value in a code that nobody listed. For
        // 1430000005, once the 60000000 is taken out, nothing may remain.
        EXPECT_TRUE(rest == AttributeSet()) << key << " holds further codes";
    }
}

TEST(AttributeContent, KnownValues) {
    // clang-format off
    const std::tuple<Int, Code, Int> known[] = {
        {1020010181, c, 20467},      {1020010174, e8, 570},      {1030011220, c, 1595070},
        {1030011080, k, 46875},      {1040012050, e, 2939},      {1101030003, a, 76378000},
        {1120020500, a, 1550864000}, {1120020501, a8, 220000},   {1310010034, a, 42453},
        {1330112017, a, 12880948},   {1390000043, o, 4552},      {1390000046, p, 1053},
        {1410820010, a, 80001},      {1450010031, d5, 386},      {1510040010, a4, 0},
        {1510040011, a4, 649},       {1550011061, c, 112460},    {1570020015, a, 1040001},
        {1570010020, f2, 1882},      {1620210030, a, 2142611},   {1630110017, a, 47560440},
        {1640210020, a, 879999},     {1640210030, a, 1964099},   {1690010121, a, 952511},
        {1710010025, a, 2722270},    {1710040025, a, 2041660},   {1730010026, c, 3648},
        {1760010027, i3, 652500},    {1770011060, c, 53764},     {1780120015, a, 1560000},
        {1790140030, h, 782770},     {1790220030, f, 722560},    {1830910028, c, 44370},
        {1840010035, c, 6305},       {1860010020, c, 23588},     {1880030011, a, 14895516000},
        {1890010007, i8, 980},       {1890010007, j7, 485},      {1920000004, t, 340048},
        {1920000014, g, 7168405},
    };
    // clang-format on
    for (const auto& [key, code, value] : known) EXPECT_EQ(row(key)[code], value) << key;
}

TEST(AttributeContent, MaximumsAreTwiceTheirMinimumsWithFewExceptions) {
    // These table numbers are excused from the factor of two only; a minimum above its maximum
    // still fails in them.
    const std::set<Int> otherSpread{110, 112, 138, 158, 185, 187, 188, 192};
    forEachRow([&](Int key, const AttributeSet& set) {
        for (const auto [min, max] : {CodePair{c, d},
                                      {e, f},
                                      {g, h},
                                      {i, j},
                                      {k, l},
                                      {d5, d6},
                                      {d7, d8},
                                      {d9, d0},
                                      {e1, e2},
                                      {e3, e4}}) {
            // Comes before the skip, so the order of the pair is checked in every visited row. A
            // pair that is absent holds two zeros and passes both checks.
            EXPECT_LE(set[min], set[max]) << key;
            if (otherSpread.contains(tableNumberOf(key))) continue;
            // The slack covers rounding. With 5 and 11 the difference from double is 1, which the
            // lower bound of 1 allows; with a maximum of 298651 the whole division allows 149.
            EXPECT_LE(std::abs(set[max] - 2 * set[min]), std::max<Int>(1, set[max] / 2000)) << key;
        }
    });
}

TEST(AttributeContent, TheProfessionsRowsOfASetRateAlike) {
    // These do not scale their hit points by the usual factors.
    const std::set<Int> unbalanced{108, 158, 159, 165};
    int compared = 0;
    forEachRow([&](Int key, const AttributeSet& warriors) {
        // The warrior's code is 1, so what rowKey adds is one unit of the digit that holds the
        // profession. For key 1011001081 that is the last digit: place is 1, and key - place gives
        // the base key 1011001080.
        const Int place = rowKey(key, Warrior) - key;
        // The test for 0 has to come first: it stands for a row that does not vary by profession,
        // and the division would otherwise be by zero. The digit test then keeps warrior rows
        // only, so that each set is compared once, starting from its warrior row.
        if (place == 0 || key / place % 10 != codeOf(Warrior) || unbalanced.contains(tableNumberOf(key))) {
            return;
        }
        const double rating = rateAttributeSet(content(), warriors, Warrior);
        for (const Profession profession : {Magic, Priest}) {
            // resolveAttributeSet wants the base key and finds the profession's row itself, hence
            // the subtraction. Not every base key has a set for each profession, and those without
            // one are passed over.
            const std::optional<AttributeSet> set = resolveAttributeSet(content(), key - place, profession);
            if (!set) continue;
            // The ratings may differ by 0.3 percent of the warrior's. A warrior set rated 0 leaves
            // no slack at all.
            EXPECT_NEAR(rateAttributeSet(content(), *set, profession), rating, rating * 0.003) << key;
            ++compared;
        }
    });
    // So many rows are skipped above that a broken key rule could leave nothing to compare. This
    // floor makes the test fail in that case.
    EXPECT_GT(compared, 800);

    for (const auto& [profession, rating] :
         {std::pair{Warrior, 39150012.49}, {Magic, 39150012.54}, {Priest, 39151795.82}}) {
        // Fixes the rating formula itself, which the comparison above cannot do: a formula that is
        // wrong by the same factor for each profession would still agree there. The slack of 0.005
        // is half of the last decimal given.
        EXPECT_NEAR(rateAttributeSet(content(), row(rowKey(1011001080, profession)), profession), rating,
                    0.005);
    }
}

TEST(AttributeContent, MagicUsersHaveTheWarriorsDefencesExchanged) {
    int compared = 0;
    forEachRow([&](Int key, const AttributeSet& warriors) {
        const Int place = rowKey(key, Warrior) - key;
        // Rows are selected as in the rating test, with the test for 0 again ahead of the
        // division. Warrior rows without k are left out too.
        if (place == 0 || key / place % 10 != codeOf(Warrior) || warriors[k] == 0) return;
        const std::optional<AttributeSet> set = resolveAttributeSet(content(), key - place, Magic);
        if (!set) return;
        // The two pairs change places exactly, with no slack for rounding. A warrior row with
        // 22500 and 45000 in i and j, and 13500 and 27000 in k and l, asks for 13500, 27000, 22500
        // and 45000 here.
        EXPECT_EQ((std::vector{(*set)[i], (*set)[j], (*set)[k], (*set)[l]}),
                  (std::vector{warriors[k], warriors[l], warriors[i], warriors[j]}))
            << key;
        ++compared;
    });
    EXPECT_GT(compared, 0);
}

TEST(AttributeContent, StepsGrowBetweenTheirBounds) {
    // A stretch is a run of keys in which the gain never falls. The last two rows split one table
    // between 1770011030 and 1770011031, because the gain drops from 1061 at the end of the first
    // run to 1024 at the start of the second. The step across that split belongs to neither.
    struct Stretch {
        Code code;
        Int firstKey, lastKey, keyStep, firstStep, lastStep;
    };
    // clang-format off
    const Stretch stretches[] = {
        {c,  1001011030, 1001011590, 20,     341,    2564},
        {a,  1290010001, 1290010034,  1,    1150,    1944},
        {i,  1330112009, 1330112017,  1,   10175,   10175},
        {c,  1490010003, 1490010067,  2,     201,    1912},
        {a,  1500110003, 1500110005,  1,  181593,  181593},
        {a8, 1530010001, 1530010061,  1,     303,    1517},
        {c,  1560110001, 1560110010,  1,     131,     208},
        {a,  1570010015, 1570010020,  1,  366630,  366899},
        {a,  1580100011, 1580100181, 10,     582,     713},
        {a,  1660110009, 1660110019,  1, 1983758, 1983758},
        {a,  1690010121, 1690010130,  1,  149310,  322489},
        {c,  1770011015, 1770011030,  1,     972,    1061},
        {c,  1770011031, 1770011060,  1,    1024,    1065},
    };
    // clang-format on
    for (const auto& [code, firstKey, lastKey, keyStep, firstStep, lastStep] : stretches) {
        const std::vector<Int> gains = steps(code, firstKey, lastKey, keyStep);
        // Needs at least one gain, so a stretch must have lastKey above firstKey.
        EXPECT_EQ(gains.front(), firstStep) << firstKey;
        EXPECT_EQ(gains.back(), lastStep) << firstKey;
        // With both ends fixed, the sorted order keeps each gain in between within these bounds.
        // Where the first and last step are equal, as with 10175, it makes the whole run constant.
        EXPECT_TRUE(std::is_sorted(gains.begin(), gains.end())) << firstKey;
    }
}

TEST(AttributeContent, TiedTablesKeepTheirProportion) {
    for (Int level = 1; level <= 27; ++level) {
        for (const Code code : kCodes) {
            // The division by 30.0 keeps the fraction; whole numbers would cut it off. At level 20
            // the 9300000 of the one table answers to about 9000000 in the other. The slack of 1
            // allows for both values being stored as whole numbers.
            EXPECT_NEAR(row(1750010000 + level)[code], row(1740010000 + level)[code] * 31 / 30.0, 1) << level;
        }
    }
    for (Int level = 1; level <= 30; ++level) {
        const Int attack = row(1790110000 + level)[c];
        // A whole number can be off by half, and 24 times a half is the 12 allowed up to level 15.
        // The higher levels follow the proportion more loosely and get 70.
        EXPECT_NEAR(row(1780110000 + level)[a], 24 * attack, level <= 15 ? 12 : 70) << level;
        // The second series is tied to the same value, at twelve thirteenths of it.
        EXPECT_NEAR(row(1790210000 + level)[c], attack * 12 / 13.0, 4) << level;
    }
    AttributeSet strongest = row(1120020500);
    // The two rows differ in this one code. The comparison covers the whole set, so a change to
    // either row has to be made in both tables.
    strongest[h6] = 4000;
    EXPECT_EQ(row(1101030009), strongest);
}

}  // namespace
}  // namespace rules::attributes
