/*
 * Turns marked-up text into lines of styled runs, fills placeholders and reads colour texts. The
 * parser eats its text from the front: each `take` helper shortens the view only if its whole
 * piece matches, so a failed attempt leaves the text intact for the next one.
 */
#include "rules/text/RichText.h"

#include <algorithm>
#include <charconv>

namespace rules::text {
namespace {

constexpr std::size_t kColorTextSize = 7;

/// Drops `prefix` from the front of `text`, if it stands there.
bool take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

void dropBlanks(std::string_view& text) {
    // The search gives `npos` when only blanks are left, and the minimum turns that into the size,
    // the most that may be removed.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

/// Drops an attribute's name, its equals sign and its opening quote, if all of them stand there.
bool takeAttribute(std::string_view& text, std::string_view name) {
    // Works on a copy, so that `takeFontTag` can still try `align` after `color` has matched only
    // in part.
    std::string_view rest = text;
    if (!take(rest, name)) return false;
    dropBlanks(rest);
    if (!take(rest, "=")) return false;
    dropBlanks(rest);
    if (!take(rest, "'")) return false;
    text = rest;
    return true;
}

/// Drops a well-formed opening font tag from the front of `text`, and gives `style` as that tag changes it.
std::optional<Style> takeFontTag(std::string_view& text, Style style) {
    std::string_view rest = text;
    if (!take(rest, "<font ")) return std::nullopt;
    if (takeAttribute(rest, "color")) {
        // A rest that is too short gives a short piece, which `parseColorText` refuses, so the
        // removal below stays in range.
        style.color = parseColorText(rest.substr(0, kColorTextSize));
        if (!style.color) return std::nullopt;
        rest.remove_prefix(kColorTextSize);
    } else if (takeAttribute(rest, "align") && take(rest, "center")) {
        style.alignment = Alignment::Center;
    } else {
        return std::nullopt;
    }
    // The closing bracket must follow the quote directly; a tag with a second attribute fails
    // here.
    if (!take(rest, "'>")) return std::nullopt;
    text = rest;
    return style;
}

void append(Line& line, std::string_view text, const Style& style) {
    // Text in an unchanged style extends the last run, which keeps neighbouring runs different.
    if (line.empty() || line.back().style != style) line.push_back({.style = style});
    line.back().text += text;
}

}  // namespace

std::vector<Line> parseRichText(std::string_view text) {
    std::vector<Line> lines(1);
    std::vector<Style> styles(1);  // The screen's own, then one for each open tag.
    while (!text.empty()) {
        if (take(text, "<br/>")) {
            // The open styles stay on the stack, so a tag carries on across line breaks.
            lines.emplace_back();
        } else if (styles.size() > 1 && take(text, "</font>")) {
            styles.pop_back();
        } else if (const std::optional<Style> opened = takeFontTag(text, styles.back())) {
            styles.push_back(*opened);
        } else {
            // The search starts at 1, so a `<` that opens no known tag is taken as plain text and
            // each round consumes something. `a<b` is read as `a` and `<b`, which `append` joins
            // into one run.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            append(lines.back(), plain, styles.back());
            text.remove_prefix(plain.size());
        }
    }
    return lines;
}

std::string fillPlaceholders(std::string_view text, std::string_view value) {
    std::string filled;
    while (!text.empty()) {
        if (take(text, "%s") || take(text, "%d")) {
            // The inserted value is not scanned again, so a `%s` inside it stays.
            filled += value;
        } else {
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

std::string fillPlaceholders(std::string_view text, Int value) {
    return fillPlaceholders(text, std::to_string(value));
}

std::optional<Color> parseColorText(std::string_view text) {
    if (text.size() != kColorTextSize || !take(text, "#")) return std::nullopt;
    const char* const end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // Parsing stops at the first character that is no hexadecimal digit, and then falls short of
    // the end.
    if (std::from_chars(text.data(), end, rgb, 16).ptr != end) return std::nullopt;
    // Each cast keeps the lowest byte: `#12AB34` gives 0x12, then 0xAB out of 0x12AB, then 0x34.
    return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb)};
}

}  // namespace rules::text
