#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <optional>

#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/Singleton.h"

namespace engine {

/// Which side of the design resolution is fitted to the window; the other follows the window's shape.
enum class ResolutionPolicy { FixedWidth, FixedHeight };

/// Owns the window and the running scene, and makes the frames: it advances the actions that are due, passes
/// input to the nodes, and draws when something has changed. An error in any callback that it runs goes to
/// the error hook, and the frame goes on.
class Director : public Singleton<Director> {
public:
    using ErrorHook = std::function<void(const std::exception_ptr&)>;

    explicit Director(platform::Host& host);

    platform::Host& host() const { return host_; }
    FileUtils& files() { return files_; }
    std::shared_ptr<platform::Picture> loadImage(const std::string& name) const;

    /// Null until the boot has set one.
    platform::Window* getWindow() const { return window_.get(); }
    void setWindow(std::unique_ptr<platform::Window> window) { window_ = std::move(window); }
    void setDesignResolutionSize(Size size, ResolutionPolicy policy);
    /// The window's size in design units.
    Size getWinSize() const { return winSize_; }
    Transform designTransform() const { return {{}, designScale_, designScale_}; }

    const NodePtr& getRunningScene() const { return scene_; }
    /// Makes `scene` the running scene in place of any other.
    void runScene(NodePtr scene);

    /// A node that is never drawn, for actions that must go on whichever scene runs.
    Node& timeline() const { return *timeline_; }

    /// Calls `callback` once, in the next frame that begins.
    void callNextFrame(std::function<void()> callback) const;

    /// The scene's clock. It stands still while the frame loop is stopped, and during a frame.
    Duration now() const;

    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return !stoppedAt_; }
    /// The least time between two frames.
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }

    /// Shows `display` over every scene; null switches the statistics display off.
    void setStatsDisplay(NodePtr display);
    const NodePtr& getStatsDisplay() const { return stats_; }
    /// The frames made during the last second.
    int frameRate() const;

    void setErrorHook(ErrorHook hook) { errorHook_ = std::move(hook); }
    /// Runs `function`; if it raises an error, hands that to the error hook and returns false.
    bool guarded(const std::function<void()>& function) const;

    void handleInput(const platform::InputEvent& event);

    /// How long the loop may sleep before the next frame; none while nothing is under way.
    std::optional<Duration> timeToNextFrame() const;
    /// Makes a frame if one is due.
    void frame();

private:
    std::vector<NodePtr> roots() const;
    std::vector<NodePtr> animatedNodes() const;
    bool isRunning(const Node& node) const;
    bool needsDrawing() const;
    void advanceActions(const NodePtr& node);
    void draw();
    void beginTouch(Point position);
    void continueTouch(TouchPhase phase, Point position);

    platform::Host& host_;
    FileUtils files_;
    ErrorHook errorHook_;
    std::unique_ptr<platform::Window> window_;
    Size winSize_;
    float designScale_ = 1;

    NodePtr timeline_ = std::make_shared<Node>();
    NodePtr scene_;
    NodePtr stats_;
    std::vector<std::weak_ptr<Node>> touched_;

    /// The host's time at which the scene's clock read 0.
    Duration epoch_;
    std::optional<Duration> stoppedAt_;
    std::optional<Duration> frameTime_;
    double interval_ = 1.0 / 60;
    std::deque<Duration> recentFrames_;
};

}  // namespace engine
