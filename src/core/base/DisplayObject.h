#pragma once

#include "core/Events.h"

namespace core {

struct TouchRecord {
    engine::TouchPhase etype;
    engine::Point position;
};

/// A framework object that wraps one engine node and raises `Event::TouchEvent` for the touches on it and on
/// its children. Its node leaves the scene with it.
class DisplayObject {
public:
    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    /// Null once the object has been released.
    engine::NodePtr node() const;
    /// Takes the node out of the scene and lets it go.
    void release();

    void addChild(DisplayObject& child);
    void removeFromParent();
    void setAnchorPoint(float x, float y);
    void setScale(float scale);

    /// `function` is called with `target`, the touch record and this object.
    template <class Function, class Target>
    void addEventListener(std::string_view event, Function function, Target target) {
        addListener(event, std::bind_front(std::move(function), std::move(target)));
    }

    /// Whether touches pass through to what lies below.
    bool isClickThrough = false;
    /// Whether the moves of a touch are raised too.
    bool moveEventEnabled = false;
    /// Whether a press is under way; kept by `bindClickEvent`.
    bool _beganTouch = false;

protected:
    /// The node, or an error if it has been released.
    engine::Node& liveNode() const;

private:
    class OwnNode;

    void addListener(std::string_view event,
                     std::function<void(const TouchRecord&, DisplayObject&)> listener);

    std::shared_ptr<OwnNode> node_;
};

/// The area that the game is laid out for.
struct Stage {
    engine::Size designSize;

    /// The scale at which the design size just fits into a frame.
    float scaleToFit(engine::Size frame) const;
};

/// A named sheet of the scene; it has no extent until it is given a size.
class Layer : public DisplayObject {
public:
    explicit Layer(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

class Scene : public DisplayObject {
public:
    /// Spreads the scene over the window.
    virtual void init();
    /// Makes it the running scene.
    virtual void start();
};

}  // namespace core
