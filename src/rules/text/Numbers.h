#pragma once

#include <optional>
#include <string_view>

#include "rules/common/Types.h"

namespace rules::text {

/// The number that a text of decimal digits alone stands for. None for any other text, a signed one included,
/// and for a number too large to hold.
std::optional<Int> parseNumber(std::string_view digits);

}  // namespace rules::text
