/*
 * Switches between the login view and the game scene by opening or closing the view and keeping
 * inScene_ in step. init comes first, since it registers the view under the name used here.
 */
#include "modules/login/LoginController.h"

#include "modules/login/LoginView.h"
#include "ui/Globals.h"

namespace modules {

void LoginController::init() {
    ui::globals().Game->UI->registerView(LoginView::kName, std::make_shared<LoginView>);
    ui::globals().LoginController = this;
}

void LoginController::gameStartCallback() {
    ui::globals().Game->UI->close(LoginView::kName);
    inScene_ = true;
    qo::logInfo("in the game scene");
}

void LoginController::backLogin() {
    inScene_ = false;
    ui::globals().Game->UI->open(LoginView::kName);
}

}  // namespace modules
