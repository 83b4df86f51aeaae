/*
 * Boots the client to the point where the update starts, in steps that depend on their order.
 * `requireNeed` comes first because the later steps use the loaded globals without checking them.
 * `initGLView` then settles the window's size, from which `initScene` sizes the scene and the
 * logo. The update itself is started by a delayed action on that scene, so the scene must be
 * running by then.
 */
#include "ui/Main.h"

#include "engine/Actions.h"
#include "qo/Diagnostics.h"
#include "qo/Scene.h"
#include "ui/Globals.h"
#include "ui/extensions/Helpers.h"

namespace ui {
namespace {

using engine::Director;

constexpr const char* kWindowTitle = "苍岚纪";
constexpr const char* kBanner = R"(
      /\
     /  \  /\      苍 岚 纪
    /    \/  \     game client
   /______\___\)";

}  // namespace

bool Main::boot() {
    return guardedCall(&Main::main, this);
}

void Main::main() {
    platform::Host& host = Director::getSingletonPtr()->host();
    // Compiled code crashes the client on that processor.
    if (host.platformCode() == platform::PlatformCode::Android && host.architecture() == "arm64") {
        host.disableJit();
    }

    requireNeed();
    globals().updateUtil->uploadLoginStep(core::UpdateUtil::LOGIN_STEP_OPEN);
    initGLView();
    release_print(kBanner);
    initScene();
    globals().HotUpdateController->update_reqSerVersion();
    globals().startTick = globals().Common->cUtil().getCurrentTick();

    const auto startUpdate = [this] {
        globals().HotUpdateController->update_updateStart();
        hideLogo();
    };
    // The logo's fade in, pause and fade out take 0.2 + 0.5 + 0.3 = 1 second, so the update starts
    // as the logo has faded. The callback holds `this`, so the object must outlive the wait.
    performWithDelay(globals().G_updateScene, startUpdate, 1);
}

void Main::requireNeed() {
    using namespace module;
    for (const core::ModuleKey<void>& key : {kClass, kUrl, kHelpers, kJson, kClassByPath, kEngineBindings,
                                             kEngineAliases, kSocket, kCommon, kConfig, kHotUpdate}) {
        globals().modules.require(key);
    }
}

void Main::initGLView() {
    Director& director = *Director::getSingletonPtr();
    // A window that the director already has is kept.
    if (!director.getWindow()) director.setWindow(director.host().createWindow(kWindowTitle));
    platform::Window& window = *director.getWindow();

    Config& config = globals().Config;
    // Where `isWin32` is false, the window's real size replaces the configured one; elsewhere the
    // configured size is applied to the window.
    if (!globals().updateUtil->isWin32()) {
        config.width = static_cast<int>(window.frameSize().width);
        config.height = static_cast<int>(window.frameSize().height);
    }
    // One design unit is one pixel: the UI adapts to the screen itself.
    const engine::Size size{static_cast<float>(config.width), static_cast<float>(config.height)};
    window.setFrameSize(size);
    director.setDesignResolutionSize(size, config.resolutionPolicy);

    if (config.SHOWMEM) director.setStatsDisplay(qo::createStatsDisplay());
    director.setAnimationInterval(1.0 / config.FPS);
}

void Main::initScene() {
    Director& director = *Director::getSingletonPtr();
    const auto scene = qo::Scene::create();
    scene->setContentSize(director.getWinSize());
    // `main` hangs the delayed update start on this node, so it must be set before `initScene`
    // returns.
    globals().G_updateScene = scene;
    director.runScene(scene);
    showLogo(*scene);
}

void Main::showLogo(engine::Node& scene) {
    if (logo_) return;
    const engine::Size window = Director::getSingletonPtr()->getWinSize();
    const auto logo = engine::Sprite::create("ui/other/logo.png");
    logo->setPosition({window.width / 2, window.height / 2});
    // Scaled by height alone, which keeps the proportions: a window 1440 high with a design height
    // of 720 gives a scale of 2.
    logo->setScale(window.height / globals().Config.designSize.height);
    scene.addChild(logo);
    // Starts invisible, so that the fade in has something to do.
    logo->setOpacity(0);
    logo->runAction(engine::sequence({engine::fadeIn(0.2), engine::delay(0.5), engine::fadeOut(0.3)}));
    logo_ = logo;
}

void Main::hideLogo() {
    if (logo_) logo_->removeFromParent();
    logo_.reset();
}

}  // namespace ui
