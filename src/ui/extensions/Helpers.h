#pragma once

#include <functional>
#include <string_view>

#include "core/base/DisplayObject.h"

namespace ui {

/// Calls `callback` once, `delay` seconds from now, and returns the action that will. Raises an error if the
/// node is missing or gone, the callback is empty or the delay is not a number.
engine::ActionPtr performWithDelay(const std::weak_ptr<engine::Node>& node, std::function<void()> callback,
                                   double delay);
engine::ActionPtr performWithDelay(const core::DisplayObject* node, std::function<void()> callback,
                                   double delay);

/// Calls `callback` every `delay` seconds, or once a frame with a delay of 0, until the returned action is
/// stopped or the node goes. Raises an error if the node is missing or gone.
engine::ActionPtr schedule(const std::weak_ptr<engine::Node>& node, std::function<void()> callback,
                           double delay);
engine::ActionPtr schedule(const core::DisplayObject* node, std::function<void()> callback, double delay);

/// A function that calls `method` with `object` and then its own arguments.
template <class Object, class Method>
auto handler(Object object, Method method) {
    return std::bind_front(std::move(method), std::move(object));
}

/// Calls `callback` with `listener`, the touch record and the node whenever a touch ends on the node, and
/// keeps the node's `_beganTouch`.
template <class Callback, class Listener>
void bindClickEvent(core::DisplayObject& node, Callback callback, Listener listener) {
    const auto onTouch = [callback](Listener& target, const core::TouchRecord& touch,
                                    core::DisplayObject& source) {
        if (touch.etype == core::Event::Touch_moved) return;
        source._beganTouch = touch.etype == core::Event::Touch_began;
        if (touch.etype == core::Event::Touch_ended) std::invoke(callback, target, touch, source);
    };
    node.addEventListener(core::Event::TouchEvent, onTouch, std::move(listener));
}

/// Without the spaces, tabs, line feeds and carriage returns at either end.
std::string trim(std::string_view text);

}  // namespace ui
