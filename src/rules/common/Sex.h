#pragma once

#include "rules/common/Types.h"

namespace rules {

/// Numbered as the last digit of a body code or of a clothes id.
enum class Sex : Int { Male = 1, Female = 2 };

}  // namespace rules
