#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace workbooks::activities {

/// The path of an image in the merge activities' own folder.
inline std::string mergeImage(std::string_view fileName) {
    return fmt::format("ui/jpg/merge_server_act/{}", fileName);
}

}  // namespace workbooks::activities
