/*
 * Times a piece of work on the host's clock and logs the milliseconds. The work runs even when
 * logging is off, and nothing is logged if it throws.
 */
#include "core/managers/Profiler.h"

#include <fmt/core.h>

#include "engine/Director.h"
#include "qo/Logger.h"

namespace core {

void Profiler::measure(std::string_view event, const std::function<void()>& work) const {
    const platform::Host& host = engine::Director::getSingletonPtr()->host();
    const platform::Duration start = host.now();
    work();
    const std::chrono::duration<double, std::milli> time = host.now() - start;
    if (enabled) qo::logInfo(fmt::format("{} took {:.2f} ms", event, time.count()));
}

}  // namespace core
