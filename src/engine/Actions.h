#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Node.h"

namespace engine {

/// Something that happens to a node over time. Actions work on the scene's clock and not on frame lengths, so
/// a long sleep before an action starts takes nothing from it. One action runs on one node at a time.
class Action {
public:
    virtual ~Action() = default;

    virtual void start(Duration time) = 0;

    /// Brings `target` to its state at `now`. Once the action is over, returns the time at which it ended.
    virtual std::optional<Duration> advance(Node& target, Duration now) = 0;

    /// The earliest time at which `advance` has something to do.
    virtual Duration dueAt() const = 0;
};

/// Seconds as a duration, kept between 0 and a time that no run reaches.
Duration toDuration(double seconds);

/// Sets a node's state for a progress from 0 to 1.
using Interpolation = std::function<void(float progress)>;

/// Calls `begin` when it first advances, and then the interpolation that this returns in every frame.
ActionPtr tween(double seconds, std::function<Interpolation(Node&)> begin);

ActionPtr fadeIn(double seconds);
ActionPtr fadeOut(double seconds);
ActionPtr delay(double seconds);

/// An error in `callback` goes to the director's error hook, and the action counts as done.
ActionPtr call(std::function<void()> callback);

/// Each action starts at the time when the one before it ended.
ActionPtr sequence(std::vector<ActionPtr> actions);

/// Finishes at most one round in a frame, and does not make up for rounds that a stall has missed.
ActionPtr repeatForever(ActionPtr action);

}  // namespace engine
