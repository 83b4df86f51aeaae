#include "rules/activities/Configurations.h"

#include "rules/draws/DisplayDraw.h"

namespace rules::activities {
namespace {

constexpr Configuration kConfigurations[] = {
    // The open-server activity and those that run beside it.

    // The week bundles.

    // The paid draws.
    {draws::kSevenStarBlessing.name},

    // The other activities of the merge weeks.
};

}  // namespace

std::span<const Configuration> configurations() {
    return kConfigurations;
}

}  // namespace rules::activities
