#pragma once

#include "core/managers/UI.h"

namespace modules {

/// The title screen. Its button, or the Return key, raises `GAME_START` once.
class LoginView : public core::View {
public:
    static constexpr const char* kName = "LoginView";

    LoginView();

    void onKey(platform::Key key) override;

private:
    void startGame();

    bool starting_ = false;
};

}  // namespace modules
