#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Director.h"

namespace engine {

/// Listeners by event name, called in the order of their adding. One that is added during a dispatch hears
/// the next one. An error in a listener goes to the error hook and the others are still called.
template <class... Arguments>
class Listeners {
public:
    using Listener = std::function<void(Arguments...)>;

    void add(std::string_view event, Listener listener) {
        listeners_[std::string(event)].push_back(std::move(listener));
    }

    void dispatch(std::string_view event, Arguments... arguments) const {
        const auto found = listeners_.find(event);
        if (found == listeners_.end()) return;
        for (const Listener& listener : std::vector(found->second)) {
            Director::getSingletonPtr()->guarded([&] { listener(arguments...); });
        }
    }

private:
    std::map<std::string, std::vector<Listener>, std::less<>> listeners_;
};

}  // namespace engine
