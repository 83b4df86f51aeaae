/*
 * Reads a link strictly from left to right, cutting fields off the front of a view until nothing
 * may remain. Any mismatch ends in none, so no partly filled link gets out. Nothing is copied, so
 * the text must outlive the link.
 */
#include "rules/places/LinkText.h"

#include <array>
#include <cstdint>
#include <limits>

#include "rules/text/Numbers.h"

namespace rules::places {
namespace {

constexpr Int kLargestLinkNumber = std::numeric_limits<std::int32_t>::max();

/// Takes the text up to `delimiter` off the front of `text`, and the delimiter with it.
std::optional<std::string_view> takeField(std::string_view& text, char delimiter) {
    const std::size_t end = text.find(delimiter);
    // Without the delimiter, the text is left as it was.
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view field = text.substr(0, end);
    text.remove_prefix(end + 1);
    return field;
}

}  // namespace

std::optional<Link> parseLinkText(std::string_view text) {
    if (!text.starts_with('{')) return std::nullopt;
    text.remove_prefix(1);

    const std::optional<std::string_view> label = takeField(text, ':');
    if (!label || label->empty() || label->find_first_of(" \t\r\n,{}") != std::string_view::npos) {
        return std::nullopt;
    }

    std::array<Int, 6> numbers{};
    for (Int& number : numbers) {
        // The sixth number ends at the brace, the others at a comma. A seventh would leave a comma
        // inside the last field, which is then no number.
        const std::optional<std::string_view> field = takeField(text, &number == &numbers.back() ? '}' : ',');
        const std::optional<Int> parsed = field ? text::parseNumber(*field) : std::nullopt;
        if (!parsed || *parsed > kLargestLinkNumber) return std::nullopt;
        number = *parsed;
    }
    // Refuses anything after the closing brace.
    if (!text.empty()) return std::nullopt;

    // The names follow the order in which the numbers are written.
    const auto [codeA, codeB, npcId, mapId, x, y] = numbers;
    return Link{*label, codeA, codeB, npcId, mapId, {x, y}};
}

}  // namespace rules::places
