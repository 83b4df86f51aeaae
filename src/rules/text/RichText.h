#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/common/Types.h"

// The markup inside table texts: <font color = '#00FF00'> or <font align = 'center'> up to </font>, the line
// break <br/>, and the placeholders %s and %d. A screen fills the placeholder first and parses the result.
namespace rules::text {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Color&) const = default;
};

enum class Alignment { OfScreen, Center };

struct Style {
    /// None for the screen's own colour.
    std::optional<Color> color;
    Alignment alignment = Alignment::OfScreen;

    bool operator==(const Style&) const = default;
};

/// A stretch of one line that is drawn in one style. Never empty, and never styled like its neighbour.
struct Run {
    std::string text;
    Style style;

    bool operator==(const Run&) const = default;
};

using Line = std::vector<Run>;

/// The text as lines, one more than it has line breaks. Nothing is lost from a faulty text: an unknown or
/// malformed tag, or a </font> that closes nothing, shows as it is written, and an unclosed tag runs to the
/// end.
std::vector<Line> parseRichText(std::string_view text);

/// Puts `value` in the place of every %s and %d. Any other percent sign stays one.
std::string fillPlaceholders(std::string_view text, std::string_view value);
std::string fillPlaceholders(std::string_view text, Int value);

/// The colour that a text of only "#" and six hexadecimal digits gives its entry. None for any other text.
std::optional<Color> parseColorText(std::string_view text);

}  // namespace rules::text
