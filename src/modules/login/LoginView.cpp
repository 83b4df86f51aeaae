/*
 * Builds the title screen and turns a click or the Return key into a GAME_START event. The click
 * reaches startGame after a delay, the key at once.
 */
#include "modules/login/LoginView.h"

#include <utility>

#include "qo/WidgetManager.h"
#include "ui/Globals.h"
#include "ui/extensions/Helpers.h"

namespace modules {
namespace {

/// The time that the button takes to bounce back, before the loading view covers it.
constexpr double kBounceSeconds = 0.2;

}  // namespace

LoginView::LoginView() {
    const qo::WidgetManager& widgets = *qo::WidgetManager::getSingletonPtr();
    ui::globals().Game->UIEffect->appear(*addCentred(widgets.createWidget("Picturebox", "Title"), 500));
    addCentred(widgets.createWidget("Label", "Hint"), 130)->setText("点击按钮或按回车键进入游戏");

    const auto button = addCentred(widgets.createWidget("Button", "MainButton"), 210);
    button->setText("进入游戏");
    button->onClick = [this] {
        ui::performWithDelay(this, ui::handler(this, &LoginView::startGame), kBounceSeconds);
    };
}

void LoginView::onKey(platform::Key key) {
    if (key == platform::Key::Return) startGame();
}

void LoginView::startGame() {
    // exchange sets the flag and returns its old value, so Return pressed during the 0.2 seconds
    // after a click still gives one event. Nothing resets the flag, so another start needs a new
    // view.
    if (std::exchange(starting_, true)) return;
    qo::logInfo(core::Event::GAME_START);
    ui::globals().EventBus.dispatchEvent(core::Event::GAME_START);
}

}  // namespace modules
