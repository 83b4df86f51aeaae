#pragma once

#include <string_view>
#include <vector>

namespace rules {

/// The name of every table that the client reads, ascending. It opens them all at start-up.
std::vector<std::string_view> tableNames();

}  // namespace rules
