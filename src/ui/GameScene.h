#pragma once

#include <memory>
#include <optional>

#include "core/base/DisplayObject.h"
#include "core/managers/TimerManager.h"

namespace ui {

/// The root scene: the layers in which the game draws, scaled to the screen.
///
///     sceneRootLayer > sceneLayerParent > sceneLayer    the battle scene goes here
///     sceneTouchLayer                                   catches the scene's touches
class GameScene : public core::Scene {
public:
    void init() override;
    void start() override;
    void startKeyBord();

    /// With the setting SHOWMEM, shows the memory use and the frame-rate curve.
    void showMemUsage();

    const std::shared_ptr<core::DisplayObject>& getBattleScene() const { return _battleScene; }
    /// Only stores it: its owner adds it to a layer.
    void setBattleScene(std::shared_ptr<core::DisplayObject> scene) { _battleScene = std::move(scene); }
    void clearBattleScene();

    void onTouchEvent(const core::TouchRecord& touch, core::DisplayObject& source);
    bool isTouching() const { return _touching; }

    core::Layer sceneRootLayer{"sceneRootLayer"};
    core::Layer sceneLayerParent{"sceneLayerParent"};
    core::Layer sceneLayer{"sceneLayer"};
    core::Layer sceneTouchLayer{"sceneTouchLayer"};
    /// The root layer's scale, worked out once in `init`.
    float scale = 1;

private:
    std::optional<core::TimerId> memid;
    std::shared_ptr<core::DisplayObject> _battleScene;
    bool _touching = false;
};

}  // namespace ui
