/*
 * Gives the client's code one shared set of named colours, each written as its red, green and blue
 * parts, from 0 for none to 255 for full.
 */
#pragma once

#include "platform/Geometry.h"

namespace ui {

inline constexpr platform::Color RED{255, 0, 0};
inline constexpr platform::Color GREEN{0, 255, 0};
inline constexpr platform::Color BLUE{0, 0, 255};
inline constexpr platform::Color BLACK{0, 0, 0};
inline constexpr platform::Color WHITE{255, 255, 255};
inline constexpr platform::Color YELLOW{255, 255, 0};
inline constexpr platform::Color DARKVIOLET{148, 0, 211};
inline constexpr platform::Color GRAY{128, 128, 128};
/// The players who may be attacked.
inline constexpr platform::Color PKCOLOR{240, 93, 32};

}  // namespace ui
