#pragma once

#include "engine/Listeners.h"

namespace core {

namespace Event {

/// On the event bus, without arguments.
inline constexpr std::string_view GAME_START = "GAME_START";
inline constexpr std::string_view ClickWidget = "ClickWidget";

/// Raised by a display object, with the touch's phase in `etype`.
inline constexpr std::string_view TouchEvent = "TouchEvent";
inline constexpr auto Touch_began = engine::TouchPhase::Began;
inline constexpr auto Touch_moved = engine::TouchPhase::Moved;
inline constexpr auto Touch_ended = engine::TouchPhase::Ended;
inline constexpr auto Touch_out = engine::TouchPhase::Out;

}  // namespace Event

/// Carries game-wide events between components. A target must live for as long as the bus is used.
class EventBus {
public:
    /// `function` is called with `target`: a member function with its object, for instance.
    template <class Function, class Target>
    void addEventListener(std::string_view event, Function function, Target target) {
        listeners_.add(event, std::bind_front(std::move(function), std::move(target)));
    }

    void dispatchEvent(std::string_view event) const { listeners_.dispatch(event); }

private:
    engine::Listeners<> listeners_;
};

}  // namespace core
