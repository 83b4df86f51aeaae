#pragma once

#include "engine/Node.h"
#include "ui/ErrorTrap.h"

namespace ui {

/// The boot module: it brings the client as far as the update step. It loads only what that step needs, so
/// that a faulty update of anything else cannot keep the client from updating again.
class Main {
public:
    /// Runs `main` under the trap. False if a step of it failed, which leaves the later ones undone.
    bool boot();

    void main();
    void requireNeed();
    void initGLView();
    void initScene();
    /// Does nothing while the logo is shown.
    void showLogo(engine::Node& scene);
    void hideLogo();

private:
    ErrorTrap trap_;
    engine::NodePtr logo_;
};

}  // namespace ui
