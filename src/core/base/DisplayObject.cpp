/*
 * Ties each framework object to an engine node that may outlive it. The node points back to its
 * owner, and `release` clears that pointer, so touches that reach the node later are not passed
 * on. Methods that cannot do without the node get it from `liveNode`, which throws after a
 * release.
 */
#include "core/base/DisplayObject.h"

#include <algorithm>
#include <utility>

namespace core {

class DisplayObject::OwnNode : public engine::Node {
public:
    /// Null once the object has let go of this node, which others may still hold.
    DisplayObject* owner = nullptr;
    engine::Listeners<const TouchRecord&> listeners;

    bool catchesTouches() const override { return owner && !owner->isClickThrough; }

    bool onTouch(const engine::Touch& touch) override {
        if (owner && (touch.phase != Event::Touch_moved || owner->moveEventEnabled)) {
            listeners.dispatch(Event::TouchEvent, {touch.phase, touch.position});
        }
        return false;
    }
};

DisplayObject::DisplayObject() : node_(std::make_shared<OwnNode>()) {
    node_->owner = this;
}

DisplayObject::~DisplayObject() {
    release();
}

engine::NodePtr DisplayObject::node() const {
    return node_;
}

engine::Node& DisplayObject::liveNode() const {
    if (!node_) throw std::logic_error("the display object's engine node is gone");
    return *node_;
}

void DisplayObject::addListener(std::string_view event,
                                std::function<void(const TouchRecord&, DisplayObject&)> listener) {
    // The cast holds because the constructor makes the node an OwnNode and nothing puts another
    // kind in its place.
    auto& node = static_cast<OwnNode&>(liveNode());
    // The node owns this closure, so the reference stays valid, whereas a shared pointer would
    // keep the node alive for good.
    node.listeners.add(event, [&node, listener](const TouchRecord& touch) {
        if (node.owner) listener(touch, *node.owner);  // An earlier listener may have released the object.
    });
}

void DisplayObject::release() {
    if (!node_) return;
    node_->owner = nullptr;
    // Emptying `node_` first makes a nested `release` return at once, while the temporary keeps
    // the node alive during the call.
    std::exchange(node_, nullptr)->removeFromParent();
}

void DisplayObject::addChild(DisplayObject& child) {
    liveNode().addChild(child.node());
}

void DisplayObject::removeFromParent() {
    if (node_) node_->removeFromParent();
}

void DisplayObject::setAnchorPoint(float x, float y) {
    liveNode().setAnchorPoint({x, y});
}

void DisplayObject::setScale(float scale) {
    liveNode().setScale(scale);
}

float Stage::scaleToFit(engine::Size frame) const {
    // A 1280x720 design in a 1920x900 frame gives 1.5 and 1.25; the smaller keeps both sides
    // inside.
    return std::min(frame.width / designSize.width, frame.height / designSize.height);
}

void Scene::init() {
    liveNode().setContentSize(engine::Director::getSingletonPtr()->getWinSize());
}

void Scene::start() {
    engine::Director::getSingletonPtr()->runScene(liveNode().shared_from_this());
}

}  // namespace core
