/*
 * Drives the scene frame by frame on a clock of its own. frame() makes sure that a frame is due,
 * freezes the clock, advances the actions of the scene, the statistics display and the timeline,
 * and draws if something visible has changed. Input takes a separate way to the running scene.
 * Callbacks may change the tree at any point, so the loops hold shared or weak pointers and check
 * anew that a node still belongs to a live root.
 */
#include "engine/Director.h"

#include <algorithm>
#include <utility>

#include "engine/Actions.h"

namespace engine {

using namespace std::chrono_literals;

Director::Director(platform::Host& host) : host_(host), files_(host), epoch_(host.now()) {}

std::shared_ptr<platform::Picture> Director::loadImage(const std::string& name) const {
    return host_.loadImage(files_.fullPath(name));
}

void Director::setDesignResolutionSize(Size size, ResolutionPolicy policy) {
    const Size frame = window_->frameSize();
    // A 1280 x 720 design with FixedWidth in a 1600 x 1000 window gives a scale of 1.25 and a
    // window size of 1280 x 800 units.
    designScale_ =
        policy == ResolutionPolicy::FixedWidth ? frame.width / size.width : frame.height / size.height;
    winSize_ = {frame.width / designScale_, frame.height / designScale_};
}

void Director::runScene(NodePtr scene) {
    scene_ = std::move(scene);
    scene_->invalidate();
    // The nodes touched so far belong to the old scene and must hear nothing more of the touch.
    touched_.clear();
}

void Director::callNextFrame(std::function<void()> callback) const {
    // The clock stands still during a frame, so the least delay passes only after it.
    constexpr double kLeastDelay = 1e-9;
    timeline_->runAction(sequence({delay(frameTime_ ? kLeastDelay : 0), call(std::move(callback))}));
}

Duration Director::now() const {
    // `frameTime_` is already on the scene's clock; only the host's times need `epoch_` taken off.
    return frameTime_ ? *frameTime_ : stoppedAt_.value_or(host_.now()) - epoch_;
}

void Director::stopAnimation() {
    if (!stoppedAt_) stoppedAt_ = host_.now();
}

void Director::startAnimation() {
    // Moves the epoch on by the length of the stop. With epoch 5, a stop at 20 and a start at 50,
    // it becomes 35, and the clock goes on from 15.
    if (stoppedAt_) epoch_ += host_.now() - *std::exchange(stoppedAt_, std::nullopt);
    if (scene_) scene_->invalidate();
}

void Director::setStatsDisplay(NodePtr display) {
    stats_ = std::move(display);
    // Switching the display off needs a redraw as well, to wipe it from the window.
    if (scene_) scene_->invalidate();
}

int Director::frameRate() const {
    // The times are in ascending order. Old ones are dropped only when a frame is made, so after a
    // pause they have to be left out here.
    return static_cast<int>(recentFrames_.end() - std::ranges::upper_bound(recentFrames_, now() - 1s));
}

bool Director::guarded(const std::function<void()>& function) const {
    try {
        function();
        return true;
    } catch (...) {
        if (!errorHook_) throw;
        errorHook_(std::current_exception());
        return false;
    }
}

void Director::handleInput(const platform::InputEvent& event) {
    using Type = platform::InputEvent::Type;
    // Keeps the scene alive while its handler runs, which may start another one.
    const NodePtr scene = scene_;
    if (!scene) return;
    switch (event.type) {
        case Type::TouchDown: beginTouch(event.position); break;
        case Type::TouchMove: continueTouch(TouchPhase::Moved, event.position); break;
        case Type::TouchUp: continueTouch(TouchPhase::Ended, event.position); break;
        case Type::Exposed: scene->invalidate(); break;
        case Type::KeyDown:
            if (scene->onKey) guarded([&] { scene->onKey(event.key); });
            break;
        default: break;
    }
}

void Director::beginTouch(Point position) {
    continueTouch(TouchPhase::Out, position);  // In case the last touch's end never came.
    std::vector<NodePtr> path;
    const NodePtr hit = scene_->hitTest(position);
    for (Node* node = hit.get(); node; node = node->parent_) {
        // The path leads from the node hit up to the root, without ancestors whose bounds miss the
        // point.
        if (node->getWindowBounds().contains(position)) path.push_back(node->shared_from_this());
    }
    for (const NodePtr& node : path) {
        if (!isRunning(*node)) continue;
        // Entered before the handler runs: if that starts another scene, runScene() clears this
        // entry too.
        touched_.push_back(node);
        bool consumed = false;
        guarded([&] { consumed = node->onTouch({TouchPhase::Began, position}); });
        if (consumed) break;
    }
}

void Director::continueTouch(TouchPhase phase, Point position) {
    for (const std::weak_ptr<Node>& weak : std::exchange(touched_, {})) {
        const NodePtr node = weak.lock();
        if (!node || !isRunning(*node)) continue;
        // A node that the touch has left gets Out and is not put back on the list, so it hears
        // nothing more even if the touch returns.
        const TouchPhase own = node->getWindowBounds().contains(position) ? phase : TouchPhase::Out;
        if (own == TouchPhase::Moved) touched_.push_back(node);
        guarded([&] { node->onTouch({own, position}); });
    }
}

std::vector<NodePtr> Director::roots() const {
    // draw() follows this order, which puts the statistics over the scene.
    std::vector<NodePtr> roots{scene_, stats_};
    std::erase(roots, nullptr);
    return roots;
}

std::vector<NodePtr> Director::animatedNodes() const {
    std::vector<NodePtr> nodes = roots();
    nodes.push_back(timeline_);
    // Goes by index because the list grows during the walk. Nodes without actions are dropped only
    // afterwards, as their children may have some.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = *nodes[i];
        nodes.insert(nodes.end(), node.children_.begin(), node.children_.end());
    }
    std::erase_if(nodes, [](const NodePtr& node) { return node->actions_.empty(); });
    return nodes;
}

// Climbs to the topmost ancestor; a node that has been removed ends at one that is no root of the
// director.
bool Director::isRunning(const Node& node) const {
    if (node.parent_) return isRunning(*node.parent_);
    return &node == scene_.get() || &node == stats_.get() || &node == timeline_.get();
}

bool Director::needsDrawing() const {
    return window_ && std::ranges::any_of(roots(), [](const NodePtr& root) { return root->changed_; });
}

std::optional<Duration> Director::timeToNextFrame() const {
    if (!isAnimating()) return std::nullopt;
    Duration due = needsDrawing() ? now() : Duration::max();
    for (const NodePtr& node : animatedNodes()) {
        for (const ActionPtr& action : node->actions_) due = std::min(due, action->dueAt());
    }
    if (due == Duration::max()) return std::nullopt;
    // With the last frame at 2.000 s and an interval of 0.02 s, an action due at 1.5 s waits until
    // 2.020 s; asked at 2.005 s, this gives 15 ms.
    if (!recentFrames_.empty()) due = std::max(due, recentFrames_.back() + toDuration(interval_));
    return std::max(due - now(), Duration::zero());
}

void Director::frame() {
    // Overdue frames also report exactly zero, while an empty result, when stopped or idle,
    // differs from it and makes no frame.
    if (timeToNextFrame() != Duration::zero()) return;
    frameTime_ = now();
    // Added before old times are dropped, so the loop below always finds an entry and stops at
    // this one at the latest.
    recentFrames_.push_back(*frameTime_);
    while (recentFrames_.front() <= *frameTime_ - 1s) recentFrames_.pop_front();

    for (const NodePtr& node : animatedNodes()) advanceActions(node);
    // Asked only after the actions have run, so that their changes show in this same frame.
    if (needsDrawing()) guarded([this] { draw(); });
    frameTime_.reset();
}

void Director::advanceActions(const NodePtr& node) {
    // Over a copy: a callback may start and stop actions, or remove its own node.
    for (const ActionPtr& action : std::vector(node->actions_)) {
        // Skips an action that an earlier callback of this round has stopped, as the copy still
        // holds it.
        if (!isRunning(*node) || std::ranges::count(node->actions_, action) == 0) continue;
        // Stays true if advance() throws, so a failing action is removed instead of failing again
        // in every frame.
        bool over = true;
        guarded([&] { over = action->advance(*node, now()).has_value(); });
        if (over) node->stopAction(action);
    }
}

void Director::draw() {
    // Cleared before drawing, so that a change made meanwhile calls for another frame.
    for (const NodePtr& root : roots()) root->changed_ = false;
    window_->clear();
    for (const NodePtr& root : roots()) root->drawTree({*window_, designTransform()});
    window_->present();
}

}  // namespace engine
