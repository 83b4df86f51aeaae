/*
 * Feeds arbitrary bytes to the rich-text functions and aborts when a property does not hold, which
 * the fuzzer reports as a crash. The shown text is bounded from two sides: it must contain what
 * surely lies outside tags, and must itself be contained in the input.
 */
#include <cstdlib>

#include "rules/text/RichText.h"

namespace {

using namespace rules::text;

void require(bool holds) {
    if (!holds) std::abort();
}

std::size_t occurrences(std::string_view text, std::string_view word) {
    std::size_t count = 0;
    for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

/// Whether the characters of `part` all stand in `whole`, in their order.
bool standsIn(std::string_view part, std::string_view whole) {
    // Taking the earliest match is enough: for "ac" in "abc", a is taken, b skipped and c taken,
    // which leaves nothing.
    for (const char character : whole) {
        if (part.starts_with(character)) part.remove_prefix(1);
    }
    return part.empty();
}

/// The text without whatever may be a tag: from a "<" up to the next ">", where no other "<" comes between.
std::string outsideTags(std::string_view text) {
    std::string outside;
    while (!text.empty()) {
        // In "a<b<i>c" the first "<" meets another "<" before any ">", so it is kept as text;
        // "<i>" is dropped, which gives "a<bc".
        const std::size_t end = text.starts_with('<') ? text.find_first_of("<>", 1) : std::string_view::npos;
        const bool tag = end != std::string_view::npos && text[end] == '>';
        if (!tag) outside += text.front();
        text.remove_prefix(tag ? end + 1 : 1);
    }
    return outside;
}

void checkParse(std::string_view text) {
    const std::vector<Line> lines = parseRichText(text);
    require(lines.size() == occurrences(text, "<br/>") + 1);

    std::string shown;
    for (const Line& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Neighbouring runs of one style must have been merged.
            require(!line[i].text.empty() && (i == 0 || line[i].style != line[i - 1].style));
            shown += line[i].text;
        }
    }
    require(standsIn(outsideTags(text), shown));
    require(standsIn(shown, text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkParse(text);
    // Each two-character placeholder becomes "100", so the text grows by one character for each.
    require(fillPlaceholders(text, 100).size() == size + occurrences(text, "%s") + occurrences(text, "%d"));
    require(!parseColorText(text) || text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos);
    return 0;
}
