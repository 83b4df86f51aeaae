#pragma once

#include <optional>
#include <string>

#include "platform/Geometry.h"

namespace qo {

inline constexpr const char* kDefaultFont = "fonts/default.TTF";

/// How a widget looks: an entry of the UI resource definition file.
struct Style {
    platform::Size size;
    std::optional<platform::Color> fill;
    /// The colour of a progress bar's bar and of a checked box's mark.
    platform::Color accent{255, 255, 255};
    std::string image;
    /// Empty for the default font.
    std::string font;
    int fontSize = 20;
    platform::Color textColor{255, 255, 255};
};

}  // namespace qo
