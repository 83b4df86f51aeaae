#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Host.h"

namespace engine {

using platform::Color;
using platform::Duration;
using platform::Point;
using platform::Rect;
using platform::Size;

class Action;
class Node;
using ActionPtr = std::shared_ptr<Action>;
using NodePtr = std::shared_ptr<Node>;

struct Scale {
    float x = 1;
    float y = 1;
    float z = 1;

    bool operator==(const Scale&) const = default;
};

/// From a node's own coordinates to the window's pixels.
struct Transform {
    Point origin;
    float scaleX = 1;
    float scaleY = 1;

    Rect apply(Rect area) const;
};

/// What a node draws with, in its own coordinates and at its own opacity.
struct Canvas {
    platform::Window& window;
    Transform transform;
    float opacity = 1;

    void fill(Rect area, Color color) const;
    void draw(const platform::Picture& picture, Rect area) const;
};

enum class TouchPhase { Began, Moved, Ended, Out };

struct Touch {
    TouchPhase phase;
    /// In pixels of the window.
    Point position;
};

/// A node of the scene tree. A parent owns its children; whoever else needs a node to stay holds a NodePtr,
/// and a std::weak_ptr tells whether it still exists.
///
/// A node's anchor, a fraction of its content size, stands at its position in the parent, and it scales
/// about that point. Scale and opacity pass on to the children, which are drawn over their parent by
/// ascending drawing order and then in the order of their adding. Actions run while the node is in the
/// running scene.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    void addChild(const NodePtr& child, int zOrder = 0);
    /// Also stops the node's actions. May end its life.
    void removeFromParent();
    Node* getParent() const { return parent_; }
    const std::vector<NodePtr>& getChildren() const { return children_; }
    int getZOrder() const { return zOrder_; }

    void setPosition(Point position) { change(position_, position); }
    void setAnchorPoint(Point anchor) { change(anchor_, anchor); }
    void setContentSize(Size size) { change(size_, size); }
    void setScale(Scale scale) { change(scale_, scale); }
    void setScale(float scale) { setScale({scale, scale, scale}); }
    void setOpacity(std::uint8_t opacity) { change(opacity_, opacity); }
    void setVisible(bool visible) { change(visible_, visible); }

    Point getPosition() const { return position_; }
    Size getContentSize() const { return size_; }
    Scale getScale() const { return scale_; }
    std::uint8_t getOpacity() const { return opacity_; }

    /// The node's content in pixels of the window.
    Rect getWindowBounds() const;

    /// Starts the action now, beside any that are running, and returns it.
    ActionPtr runAction(ActionPtr action);
    void stopAction(const ActionPtr& action);

    /// Whether a touch that begins inside the content stops here, and does not go on to what lies below.
    virtual bool catchesTouches() const { return false; }

    /// Called on the node that caught the touch and then on its ancestors, until one returns true at its
    /// beginning. A touch that leaves a node's content ends for that node with `Out`.
    virtual bool onTouch(const Touch&) { return false; }

    /// Called on the running scene.
    std::function<void(platform::Key)> onKey;

protected:
    virtual void draw(const Canvas&) const {}

    /// Asks for the window to be drawn again.
    void invalidate();

    template <class T>
    void change(T& property, const T& value) {
        if (property == value) return;
        property = value;
        invalidate();
    }

private:
    friend class Director;

    Transform transformIn(const Transform& parent) const;
    Transform windowTransform() const;
    void drawTree(const Canvas& parent) const;
    NodePtr hitTest(Point position);

    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    std::vector<ActionPtr> actions_;
    int zOrder_ = 0;
    Point position_;
    Point anchor_;
    Size size_;
    Scale scale_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    /// Kept on the root of a tree.
    bool changed_ = true;
};

/// A picture, anchored at its centre.
class Sprite : public Node {
public:
    Sprite() { setAnchorPoint({0.5f, 0.5f}); }

    /// From an image along the search paths.
    static std::shared_ptr<Sprite> create(const std::string& imageName);

    /// Takes on the picture's size.
    void setPicture(std::shared_ptr<platform::Picture> picture);

protected:
    void draw(const Canvas& canvas) const override;

private:
    std::shared_ptr<platform::Picture> picture_;
};

}  // namespace engine
