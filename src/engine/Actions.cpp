/*
 * Implements actions as small state machines on absolute times. start() must come first and sets
 * the beginning; advance() then brings the action up to `now` and, once it is over, returns the
 * time at which it was due to end, not the time of the frame. Sequences and repeats use that end
 * as the next start, so late frames do not add up to a drift.
 */
#include "engine/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"

namespace engine {
namespace {

// Asks `begin` for the interpolation at the first advance, so the starting values are those the
// node has then.
class Tween final : public Action {
public:
    Tween(Duration length, std::function<Interpolation(Node&)> begin)
        : length_(length), begin_(std::move(begin)) {}

    void start(Duration time) override {
        start_ = time;
        // Makes a repeated tween read the node's state afresh in each round.
        interpolate_ = nullptr;
    }

    std::optional<Duration> advance(Node& target, Duration now) override {
        if (!interpolate_) interpolate_ = begin_(target);
        // A tween of 2 s started at 10 s passes on 0.25 at 10.5 s. At 12.3 s it passes exactly 1
        // and returns 12 s. A zero length is over at once and so never reaches the division.
        const bool over = now >= start_ + length_;
        interpolate_(over ? 1 : std::chrono::duration<float>(now - start_) / length_);
        return over ? std::optional(start_ + length_) : std::nullopt;
    }

    // This time has passed once the tween runs, which makes it due in every frame.
    Duration dueAt() const override { return start_; }

private:
    Duration length_;
    std::function<Interpolation(Node&)> begin_;
    Interpolation interpolate_;
    Duration start_{};
};

/// Waits, and then makes its call if it has one.
class Wait final : public Action {
public:
    Wait(Duration length, std::function<void()> callback) : length_(length), callback_(std::move(callback)) {}

    void start(Duration time) override { end_ = time + length_; }

    std::optional<Duration> advance(Node&, Duration now) override {
        if (now < end_) return std::nullopt;
        if (callback_) Director::getSingletonPtr()->guarded(callback_);
        return end_;
    }

    Duration dueAt() const override { return end_; }

private:
    Duration length_;
    std::function<void()> callback_;
    Duration end_{};
};

// Runs its actions in turn, several of them in one frame if they end in time.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

    void start(Duration time) override {
        current_ = 0;
        // An empty sequence throws std::out_of_range here.
        actions_.at(0)->start(time);
    }

    std::optional<Duration> advance(Node& target, Duration now) override {
        const Node* parent = target.getParent();
        while (const std::optional<Duration> end = actions_[current_]->advance(target, now)) {
            // A callback may have taken the node from its parent; the sequence then ends early and
            // leaves out the remaining actions.
            const bool removed = target.getParent() != parent;
            if (removed || current_ + 1 == actions_.size()) return end;
            actions_[++current_]->start(*end);
        }
        return std::nullopt;
    }

    Duration dueAt() const override { return actions_[current_]->dueAt(); }

private:
    std::vector<ActionPtr> actions_;
    std::size_t current_ = 0;
};

class RepeatForever final : public Action {
public:
    explicit RepeatForever(ActionPtr action) : action_(std::move(action)) {}

    void start(Duration time) override {
        roundStart_ = time;
        action_->start(time);
    }

    std::optional<Duration> advance(Node& target, Duration now) override {
        if (const std::optional<Duration> end = action_->advance(target, now)) {
            // With rounds of 1 s, one that ends at 11 s and is seen at 11.2 s is followed by a
            // round from 11 s. Seen at 12.5 s, a whole round was missed, and the next starts at
            // 12.5 s.
            const bool missedARound = now - *end >= *end - roundStart_;
            start(missedARound ? now : *end);
        }
        return std::nullopt;
    }

    Duration dueAt() const override { return action_->dueAt(); }

private:
    ActionPtr action_;
    Duration roundStart_{};
};

// Fades from the opacity found at the first advance: from 55 to 255, half way gives 155.
ActionPtr fadeTo(double seconds, float opacity) {
    return tween(seconds, [opacity](Node& node) {
        return [&node, opacity, from = float(node.getOpacity())](float progress) {
            node.setOpacity(static_cast<std::uint8_t>(std::lround(std::lerp(from, opacity, progress))));
        };
    });
}

}  // namespace

Duration toDuration(double seconds) {
    constexpr double kLongest = 1e9;
    // The comparison is false for NaN too, so it gives 0 as negative numbers do; infinity ends at
    // the upper limit.
    return std::chrono::round<Duration>(
        std::chrono::duration<double>(seconds > 0 ? std::min(seconds, kLongest) : 0));
}

ActionPtr tween(double seconds, std::function<Interpolation(Node&)> begin) {
    return std::make_shared<Tween>(toDuration(seconds), std::move(begin));
}

ActionPtr fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr delay(double seconds) {
    return std::make_shared<Wait>(toDuration(seconds), nullptr);
}

ActionPtr call(std::function<void()> callback) {
    return std::make_shared<Wait>(Duration::zero(), std::move(callback));
}

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_shared<Sequence>(std::move(actions));
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_shared<RepeatForever>(std::move(action));
}

}  // namespace engine
