#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Markup.h"

// How the rules of an event are written.
namespace workbooks::liveness {

std::string warning(std::string_view words);

/// One item a line, each behind its number and `mark`.
std::string numberedItems(std::string_view mark, const std::vector<std::string>& items);

}  // namespace workbooks::liveness
