/*
 * Judges an image reference by its text alone and completes a bare file name with the default
 * folder.
 */
#include "rules/text/Images.h"

namespace rules::text {
namespace {

bool staysInResources(std::string_view reference) {
    return !reference.starts_with('/') && reference.find("..") == std::string_view::npos &&
           reference.find_first_of(":\\") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> imagePath(std::string_view reference) {
    if (reference.empty() || !staysInResources(reference)) return std::nullopt;
    // `a.png` becomes `ui/images/a.png`, while `icons/a.png` stays as it is.
    const bool bare = reference.find('/') == std::string_view::npos;
    return std::string(bare ? kBareImageFolder : "").append(reference);
}

}  // namespace rules::text
