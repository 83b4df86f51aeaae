#pragma once

#include <string_view>
#include <vector>

#include "rules/activities/Calendar.h"

// What is on in the game on a given day, over all activity configurations.
namespace rules::activities {

struct OpenActivity {
    Int activityId = 0;
    /// The name of its configuration. The open-server activity has several.
    std::string_view table;
    /// Of a staged activity, or of the hub's gifts from heaven.
    std::optional<OpenStage> stage;
    std::optional<Int> sortWeight;
    /// The keys of a bundle's sections that are in force.
    std::vector<Int> sections;
};

/// The activities that are open at `age`: the smallest sort weight first, then those without one, and equal
/// ones by name.
std::vector<OpenActivity> openActivities(const Tables& tables, ServerAge age);

}  // namespace rules::activities
