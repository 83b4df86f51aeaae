#pragma once

#include <string>
#include <string_view>

namespace core::Url {

/// `path` below `base`, with one "/" between them.
std::string join(std::string_view base, std::string_view path);

/// Percent-encodes a value for a query.
std::string encode(std::string_view value);

}  // namespace core::Url
