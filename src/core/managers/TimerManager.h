#pragma once

#include <map>
#include <optional>

#include "engine/Node.h"

namespace core {

using TimerId = int;

/// Repeating timers that go on whichever scene runs.
class TimerManager {
public:
    /// Calls `function` with `argument` every `interval` seconds, in place of the timer `previous`.
    template <class Function, class Argument>
    TimerId safeAddTimer(std::optional<TimerId> previous, Function function, Argument argument,
                         double interval) {
        if (previous) removeTimer(*previous);
        return addTimer(std::bind_front(std::move(function), std::move(argument)), interval);
    }

    void removeTimer(TimerId id);

private:
    TimerId addTimer(std::function<void()> callback, double interval);

    std::map<TimerId, engine::ActionPtr> timers_;
    TimerId lastId_ = 0;
};

}  // namespace core
