#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

// The tags of rich text.
namespace workbooks {

/// `color` is "#" and six hexadecimal digits, and is stored in the case in which it is given.
inline std::string colored(std::string_view color, std::string_view words) {
    return fmt::format("<font color = '{}'>{}</font>", color, words);
}

inline std::string highlight(std::string_view words) {
    return colored("#00FF00", words);
}

}  // namespace workbooks
