/*
 * Checks the text rules by value, with no client or window: each test calls a function of
 * rules::text and compares its result. Parsed text is compared as lines of styled runs, so a case
 * pins down the split into runs as well as the characters. Input that a function does not accept
 * has two outcomes here: parseRichText keeps it as visible text, while the colour, effect and
 * image functions return nullopt.
 */
#include "rules/text/Effects.h"
#include "rules/text/Images.h"
#include "rules/text/RichText.h"
#include "support/Content.h"

namespace rules::text {
namespace {

using Lines = std::vector<Line>;

constexpr Style kGreen{.color = Color{0, 255, 0}};
constexpr Style kCentered{.alignment = Alignment::Center};

TEST(RichText, TagsStyleTheirRunsAndBreaksEndLines) {
    // A break at the end still opens a new, empty line, and empty text is one empty line. A style
    // carries on across a break, and an inner tag adds to the outer one: the nested case gives its
    // first run both colour and centring.
    const std::pair<const char*, Lines> cases[] = {
        {"", {Line{}}},
        {"通关<font color = '#00FF00'>10层</font>开启", {{{"通关"}, {"10层", kGreen}, {"开启"}}}},
        {"<font color='#00ff00'>20:00</font>", {Line{{"20:00", kGreen}}}},
        {"<font align = 'center'>规则</font>8%", {{{"规则", kCentered}, {"8%"}}}},
        {"  一<br/>   二<br/>", {Line{{"  一"}}, Line{{"   二"}}, Line{}}},
        {"<font color='#00ff00'>一<br/>二</font>", {Line{{"一", kGreen}}, Line{{"二", kGreen}}}},
        {"<font align='center'><font color='#00ff00'>一</font>二</font>",
         {{{"一", {kGreen.color, Alignment::Center}}, {"二", kCentered}}}},
        {"一<font color='#00ff00'>never closed", {{{"一"}, {"never closed", kGreen}}}},
        {"<<font color='#00ff00'><</font>", {{{"<"}, {"<", kGreen}}}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(parseRichText(text), lines) << text;
}

TEST(RichText, AnUnknownOrMalformedTagShowsAsText) {
    // The whole input must come back as one unstyled run, so a rejected tag loses no character and
    // styles nothing after it.
    for (const char* text :
         {"<b>一</b>", "1 < 2 > 0", "<br>", "一</font>", "<font size = '20'>一</font>",
          "<font color = '#00FF0'>一</font>", "<font color = '#00FF00>一", "<font color = '#00",
          "<font align = 'top'>一", "<font color = 'center'>一", "<font "}) {
        EXPECT_EQ(parseRichText(text), Lines{Line{{text}}}) << text;
    }
}

TEST(RichText, OnlyPlaceholdersAreFilled) {
    EXPECT_EQ(fillPlaceholders("击杀%s只首领", "3/10"), "击杀3/10只首领");
    EXPECT_EQ(fillPlaceholders("累计充值%d元", 5000000000), "累计充值5000000000元");
    // In "%%d" the first percent sign stays and "%d" is filled, which gives "%7".
    EXPECT_EQ(fillPlaceholders("8%的几率 30%f %n %%d 100%", 7), "8%的几率 30%f %n %7 100%");
    // A filled-in value is not searched again, so a value that looks like a placeholder survives.
    EXPECT_EQ(fillPlaceholders("%s", "%d"), "%d");
}

TEST(RichText, AColorTextIsAHashAndSixHexDigits) {
    EXPECT_EQ(parseColorText("#F59A23"), (Color{0xF5, 0x9A, 0x23}));
    EXPECT_EQ(parseColorText("#ff0505"), (Color{255, 5, 5}));
    // The last two hold a sign and a "0x" prefix, which common number parsers would accept.
    for (const char* text : {"", "#ff050", "#ff05050", "fff0505", "#ff050g", "#-f0505", "#0x0505"}) {
        EXPECT_EQ(parseColorText(text), std::nullopt) << text;
    }
}

TEST(Effects, AnIdNamesAnEffectOrALook) {
    EXPECT_EQ(resolveEffect(500086), (Effect{Effect::Kind::Numbered, 500086}));
    // The look's number is the id less 100000000: 100040055 gives 40055.
    EXPECT_EQ(resolveEffect(100040055), (Effect{Effect::Kind::Look, 40055}));
    EXPECT_EQ(resolveEffect(0), std::nullopt);
    EXPECT_EQ(resolveEffect(std::nullopt), std::nullopt);
}

TEST(Images, AReferenceStaysInsideTheResources) {
    EXPECT_EQ(imagePath("icon/magic/10001.png"), "icon/magic/10001.png");
    EXPECT_EQ(imagePath("box.png"), "ui/images/box.png");
    for (const char* reference : {"", "/etc/a.png", "ui/../../a.png", "C:/a.png", "\\\\host\\a.png"}) {
        EXPECT_EQ(imagePath(reference), std::nullopt) << reference;
    }
}

}  // namespace
}  // namespace rules::text
