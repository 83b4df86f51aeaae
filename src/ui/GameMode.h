#pragma once

#include <memory>
#include <vector>

#include "core/managers/Async.h"
#include "core/managers/Audio.h"
#include "core/managers/BulletScreenUtil.h"
#include "core/managers/Profiler.h"
#include "core/managers/UI.h"
#include "core/managers/UIEffect.h"
#include "core/managers/UIUtil.h"
#include "ui/Controller.h"
#include "ui/GameScene.h"

namespace ui {

/// The game frame, which takes over once the update step is done. Its one instance, `Game`, owns the managers
/// and the feature controllers. Whatever it passes to the controllers goes in the order of their creation,
/// the loading controller first, and an error in one of them does not keep it from the others.
class GameMode {
public:
    virtual ~GameMode() = default;

    /// Creates the managers and subscribes to the events. Runs after the root scene's `init`.
    void init();
    /// Hands the loading controller the start-up list, which ends by opening the login view.
    void start();

    virtual void onControllerInit(ModuleId) {}
    /// Does nothing if the module's controller exists. One whose `init` fails can be tried again.
    void initController(ModuleId id);
    /// Creates the missing controllers, one a frame.
    void initAllController();

    engine::NodePtr getRunningScene() const;
    /// In device pixels.
    engine::Size getFrameSize() const;
    /// In design units.
    engine::Size getWinSize() const;

    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    void onGameStart();
    void disconnect() { broadcast(&Controller::disconnect); }
    void reconnect() { broadcast(&Controller::reconnect); }
    void doBackLogin() { broadcast(&Controller::backLogin); }
    void reStartGame() { broadcast(&Controller::reStartGame); }

    /// When the client went to the background, in seconds of elapsed real time; 0 in the foreground.
    double enterTime = 0;

    std::unique_ptr<core::UI> UI;
    std::unique_ptr<core::UIEffect> UIEffect;
    std::unique_ptr<core::Audio> Audio;
    std::unique_ptr<core::Async> Async;
    std::unique_ptr<core::UIUtil> UIUtil;
    std::unique_ptr<core::Profiler> Profiler;
    std::unique_ptr<core::bullet::BulletScreenUtil> BulletScreenUtil;

    /// The root scene; set by whoever creates the game mode.
    std::unique_ptr<GameScene> Scene;

private:
    LoadingList startUpList();
    void broadcast(void (Controller::*operation)());

    std::vector<std::unique_ptr<Controller>> _ctrlList;
};

}  // namespace ui
