/*
 * Reads a text of decimal digits as an `Int`.
 */
#include "rules/text/Numbers.h"

#include <charconv>

namespace rules::text {

std::optional<Int> parseNumber(std::string_view digits) {
    // Needed because `from_chars` accepts a leading minus and stops quietly at other characters.
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    Int number = 0;
    // The empty text passes the digit test and fails here.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc{}) {
        return std::nullopt;
    }
    return number;
}

}  // namespace rules::text
