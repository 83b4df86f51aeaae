#pragma once

#include <functional>
#include <string_view>

namespace core {

/// Logs how long named events take, while it is switched on.
class Profiler {
public:
    bool enabled = false;

    void measure(std::string_view event, const std::function<void()>& work) const;
};

}  // namespace core
