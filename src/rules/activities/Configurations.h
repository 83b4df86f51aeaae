#pragma once

#include <span>
#include <string_view>

namespace rules::activities {

struct BundleTable;

/// Where a configuration says when it is open.
enum class Layout {
    /// A calendar in the record under the key 1.
    Staged,
    /// A calendar at the top level.
    SubActivity,
    /// Sections with a window each.
    WeekBundle,
    /// A week bundle that also holds the stages of the gifts from heaven.
    Hub,
};

struct Configuration {
    std::string_view name;
    Layout layout = Layout::Staged;
    /// Of a week bundle and of the hub.
    const BundleTable* bundle = nullptr;
};

/// Every activity configuration. Listing one here has the client load it and open it on its days.
std::span<const Configuration> configurations();

}  // namespace rules::activities
