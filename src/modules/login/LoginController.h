#pragma once

#include "ui/Controller.h"

namespace modules {

/// Takes the player from the login view into the game scene, and back.
class LoginController : public ui::Controller, public ui::LoginState {
public:
    using Controller::Controller;

    void init() override;
    void gameStartCallback() override;
    void backLogin() override;

    bool getIsInScene() const override { return inScene_; }

private:
    bool inScene_ = false;
};

}  // namespace modules
