/*
 * Builds the root scene's layer tree and tracks whether the screen is being touched. `init` works
 * out one scale and puts it on the root layer alone, so whatever hangs below that layer is laid
 * out in design units, while the touch layer hangs on the scene itself and takes the scene's own
 * size. `start` then loads the keyboard module and opens it on the scene's node.
 */
#include "ui/GameScene.h"

#include "qo/Diagnostics.h"
#include "ui/Globals.h"

namespace ui {

void GameScene::init() {
    Scene::init();
    moveEventEnabled = true;

    sceneRootLayer.isClickThrough = false;
    addChild(sceneRootLayer);
    scale = globals().Stage.scaleToFit(engine::Director::getSingletonPtr()->getWindow()->frameSize());
    sceneRootLayer.node()->setContentSize(globals().Stage.designSize);
    sceneRootLayer.setAnchorPoint(0, 0);
    sceneRootLayer.setScale(scale);

    sceneLayer.isClickThrough = true;
    sceneLayer.setAnchorPoint(0, 0);
    sceneLayer.node()->setContentSize(globals().Stage.designSize);

    const engine::Point middle = engine::Rect{{}, node()->getContentSize()}.centre();
    sceneLayerParent.setAnchorPoint(0.5f, 0.5f);
    sceneLayerParent.node()->setContentSize(globals().Stage.designSize);
    // The position is read in the scaled root layer's units, hence the division: with a middle of
    // 640 and a scale of 2 it is 320, which the scale brings back to 640.
    sceneLayerParent.node()->setPosition({middle.x / scale, middle.y / scale});
    sceneLayerParent.addChild(sceneLayer);
    sceneRootLayer.addChild(sceneLayerParent);

    addChild(sceneTouchLayer);
    sceneTouchLayer.setAnchorPoint(0, 0);
    sceneTouchLayer.node()->setContentSize(node()->getContentSize());

    addEventListener(core::Event::TouchEvent, &GameScene::onTouchEvent, this);
}

void GameScene::start() {
    Scene::start();
    startKeyBord();
}

void GameScene::startKeyBord() {
    globals().KeybordManager = globals().modules.require(module::kKeybordManager);
    globals().KeybordManager->openKeyboard(*node());
}

void GameScene::showMemUsage() {
    if (!globals().Config.SHOWMEM) return;
    core::UIUtil::showMemUsage(node());
    memid = globals().TimerManager.safeAddTimer(memid, core::UIUtil::showMemUsage, node(), 1);

    const auto curve = FpsCurveDrawNode::create(30, 90, 480, 120);
    curve->setPosition({360, 5});
    curve->setOpacity(100);
    node()->addChild(curve, 9999);
}

void GameScene::clearBattleScene() {
    // The removal needs the pointer, so it comes before the reset.
    if (_battleScene) _battleScene->removeFromParent();
    _battleScene.reset();
}

void GameScene::onTouchEvent(const core::TouchRecord& touch, core::DisplayObject&) {
    // Other touch types, such as moves, leave the flag as it is.
    if (touch.etype == core::Event::Touch_began) _touching = true;
    if (touch.etype == core::Event::Touch_ended) _touching = false;
}

}  // namespace ui
