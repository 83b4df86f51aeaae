/*
 * Keeps the scene tree and turns it into drawing calls and touch targets. Drawing goes from parent
 * to child, each node composing its own transform and opacity onto the canvas it is handed. Hit
 * testing walks the children in reverse, so what is drawn last is asked first. Changes travel
 * upwards: invalidate climbs to the root and marks it there.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Actions.h"
#include "engine/Director.h"

namespace engine {
namespace {

// Takes an opacity from 0 to 1 and rounds to the nearest step, so 0.5 becomes 128.
std::uint8_t alphaOf(float opacity) {
    return static_cast<std::uint8_t>(std::lround(opacity * 255));
}

}  // namespace

Rect Transform::apply(Rect area) const {
    return {{origin.x + area.origin.x * scaleX, origin.y + area.origin.y * scaleY},
            {area.size.width * scaleX, area.size.height * scaleY}};
}

void Canvas::fill(Rect area, Color color) const {
    window.fill(transform.apply(area), color, alphaOf(opacity));
}

void Canvas::draw(const platform::Picture& picture, Rect area) const {
    window.draw(picture, transform.apply(area), alphaOf(opacity));
}

Node::~Node() {
    // A child may outlive its parent through another NodePtr, so its raw back pointer is cleared
    // before it can dangle.
    for (const NodePtr& child : children_) child->parent_ = nullptr;
}

void Node::addChild(const NodePtr& child, int zOrder) {
    if (!child || child->parent_) throw std::invalid_argument("a child must exist and have no parent yet");
    child->parent_ = this;
    child->zOrder_ = zOrder;
    // upper_bound lands behind children of equal order: a new 1 among 0, 1, 2 goes to index 2,
    // which keeps the order of adding.
    children_.insert(std::ranges::upper_bound(children_, zOrder, {}, &Node::getZOrder), child);
    invalidate();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent's list may hold the last other reference, so this one keeps the node alive until
    // the erase is done.
    const NodePtr self = shared_from_this();
    // Has to come before the unlinking: the root is found through parent_, and afterwards the mark
    // would land on this node instead.
    invalidate();
    actions_.clear();
    std::erase(std::exchange(parent_, nullptr)->children_, self);
}

ActionPtr Node::runAction(ActionPtr action) {
    action->start(Director::getSingletonPtr()->now());
    actions_.push_back(action);
    return action;
}

void Node::stopAction(const ActionPtr& action) {
    // The copy matters because the argument may refer to an element of actions_ itself, which the
    // erase would overwrite while still comparing against it.
    std::erase(actions_, ActionPtr(action));
}

void Node::invalidate() {
    Node* root = this;
    while (root->parent_) root = root->parent_;
    root->changed_ = true;
}

Transform Node::transformIn(const Transform& parent) const {
    // With position 100, anchor 0.5, width 40 and scale 2 the corner lies at 60, so the anchor
    // point stays at 100 whatever the scale.
    const Point corner{position_.x - anchor_.x * size_.width * scale_.x,
                       position_.y - anchor_.y * size_.height * scale_.y};
    return {parent.apply({corner}).origin, parent.scaleX * scale_.x, parent.scaleY * scale_.y};
}

Transform Node::windowTransform() const {
    // Recurses up to the root, which takes the design transform as its parent.
    return transformIn(parent_ ? parent_->windowTransform() : Director::getSingletonPtr()->designTransform());
}

Rect Node::getWindowBounds() const {
    return windowTransform().apply({{}, size_});
}

void Node::drawTree(const Canvas& parent) const {
    if (!visible_ || opacity_ == 0) return;
    const Canvas canvas{parent.window, transformIn(parent.transform), parent.opacity * opacity_ / 255};
    draw(canvas);
    for (const NodePtr& child : children_) child->drawTree(canvas);
}

NodePtr Node::hitTest(Point position) {
    if (!visible_) return nullptr;
    // Children are asked before the node's own bounds are checked, so one that reaches outside its
    // parent can still be hit.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (NodePtr hit = (*child)->hitTest(position)) return hit;
    }
    return catchesTouches() && getWindowBounds().contains(position) ? shared_from_this() : nullptr;
}

std::shared_ptr<Sprite> Sprite::create(const std::string& imageName) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setPicture(Director::getSingletonPtr()->loadImage(imageName));
    return sprite;
}

void Sprite::setPicture(std::shared_ptr<platform::Picture> picture) {
    // The picture must not be null, as its size is read first.
    setContentSize(picture->size());
    change(picture_, picture);
}

void Sprite::draw(const Canvas& canvas) const {
    if (picture_) canvas.draw(*picture_, {{}, getContentSize()});
}

}  // namespace engine
