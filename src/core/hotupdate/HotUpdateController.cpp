/*
 * Brings together the start of the update step and the end of the version request, and then lets
 * the director call `onFinished_` in the next frame. The request has to be made before the start,
 * or the step finishes without waiting for it.
 */
#include "core/hotupdate/HotUpdateController.h"

#include <utility>

#include "engine/Director.h"
#include "qo/Logger.h"

namespace core {

HotUpdateController::HotUpdateController(UpdateUtil& updateUtil, std::function<void()> onFinished)
    : updateUtil_(updateUtil),
      onFinished_(std::move(onFinished)),
      tips_(std::make_shared<qo::Label>(qo::Style{.fontSize = 24})) {
    tips_->setText("正在检查更新…");  // Now, so that a missing font stops the boot.
}

void HotUpdateController::update_reqSerVersion() {
    // Set before the request, because without a service address the callback runs inside
    // `requestVersion`.
    awaitingVersion_ = true;
    updateUtil_.requestVersion([this] {
        awaitingVersion_ = false;
        finishIfReady();
    });
}

void HotUpdateController::update_updateStart() {
    if (std::exchange(started_, true)) return;
    const engine::NodePtr& scene = engine::Director::getSingletonPtr()->getRunningScene();
    tips_->setPosition(engine::Rect{{}, scene->getContentSize()}.centre());
    scene->addChild(tips_);
    finishIfReady();
}

void HotUpdateController::destroyTips() {
    tips_->removeFromParent();
}

void HotUpdateController::finishIfReady() {
    if (!started_ || awaitingVersion_ || !onFinished_) return;
    qo::logInfo("update finished");
    // The exchange empties `onFinished_`, so the check above stops a second call.
    engine::Director::getSingletonPtr()->callNextFrame(std::exchange(onFinished_, nullptr));
}

}  // namespace core
