#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rules::text {

/// Where the images lie that tables name by file name alone.
inline constexpr std::string_view kBareImageFolder = "ui/images/";

/// The file that an image reference names, as a path from the resource root. None for the empty text, and for
/// a reference that would lead out of the resources.
std::optional<std::string> imagePath(std::string_view reference);

}  // namespace rules::text
